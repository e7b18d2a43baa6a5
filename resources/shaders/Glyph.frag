// Colour through a one-channel coverage texture.
uniform sampler2D _MainTex;

in vec4 vColor;
in vec2 vUv;
out vec4 fragColor;

void main() {
    fragColor = vec4(vColor.rgb, vColor.a * texture(_MainTex, vUv).r);
}
