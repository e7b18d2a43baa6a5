// The pixels of one area: paper or highlight, and over that the paint as far as its splash has come. With TEXTURED the
// paint is the picture's artwork.
uniform vec4 uTint;
uniform sampler2D _StencilTex;
uniform sampler2D _GridTex;
#ifdef TEXTURED
uniform sampler2D _FilledTex;
#endif

in vec2 vUv;
flat in vec4 vArea;
flat in vec4 vPaint;
flat in vec3 vSplash;
out vec4 fragColor;

const float HalfStep = 0.5 / 255.0;
// The splash's rim, in screen pixels.
const float Rim = 2.0;

void main() {
    vec3 pattern = texture(_GridTex, vUv * vArea.z).rgb;
    float pixel = abs(dFdx(vUv.x));

    vec4 stencil = texture(_StencilTex, vUv);
    vec2 mismatch = abs(stencil.gb - vArea.xy);
    if (max(mismatch.x, mismatch.y) > HalfStep || stencil.a < HalfStep) {
        discard;
    }
#ifdef TEXTURED
    vec3 paint = texture(_FilledTex, vUv).rgb;
#else
    vec3 paint = vPaint.rgb;
#endif
    float reached = clamp((vSplash.z - distance(vUv, vSplash.xy)) / (Rim * pixel), 0.0, 1.0);
    fragColor = vec4(mix(mix(vec3(1.0), pattern, vArea.w), paint, vPaint.a * reached), uTint.a);
}
