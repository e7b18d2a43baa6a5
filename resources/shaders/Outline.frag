// A picture's line drawing. As _ScaleFactor goes from 0 to 1, the blur of magnified lines gives way to an edge one
// pixel wide. With USE_FILLED_TEXTURE the lines take the colours of the artwork.
uniform sampler2D _MainTex;
uniform float _ScaleFactor;
#ifdef USE_FILLED_TEXTURE
uniform sampler2D _FilledTex;
#endif

in vec4 vColor;
in vec2 vUv;
out vec4 fragColor;

// Favours the larger mip level, which keeps lines crisp.
const float LevelBias = -0.45;

void main() {
    vec4 ink = texture(_MainTex, vUv, LevelBias);
#ifdef USE_FILLED_TEXTURE
    ink.rgb = texture(_FilledTex, vUv).rgb;
#endif
    float magnification = 1.0 / (abs(dFdx(vUv.x)) * float(textureSize(_MainTex, 0).x));
    float steepness = mix(1.0, max(magnification * 0.7, 1.0), _ScaleFactor);
    fragColor = vec4(ink.rgb, clamp((ink.a - 0.5) * steepness + 0.5, 0.0, 1.0)) * vColor;
}
