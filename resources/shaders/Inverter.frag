// A texture with its colours inverted.
uniform sampler2D _MainTex;
in vec2 vUv;
out vec4 fragColor;

void main() {
    vec4 color = texture(_MainTex, vUv);
    fragColor = vec4(1.0 - color.rgb, color.a);
}
