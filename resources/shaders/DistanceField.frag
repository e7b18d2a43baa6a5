// Colour through a one-channel distance field whose outline lies at 0.5. The edge is one pixel wide at any scale.
uniform sampler2D _MainTex;

in vec4 vColor;
in vec2 vUv;
out vec4 fragColor;

void main() {
    float depth = texture(_MainTex, vUv).r - 0.5;
    float perPixel = max(length(vec2(dFdx(depth), dFdy(depth))), 0.0001);
    fragColor = vec4(vColor.rgb, vColor.a * clamp(depth / perPixel + 0.5, 0.0, 1.0));
}
