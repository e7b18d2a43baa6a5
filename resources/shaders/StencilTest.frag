// An area's own stencil pixels in its flat colour.
uniform sampler2D _StencilTex;

in vec2 vUv;
flat in vec2 vKey;
flat in vec4 vPaint;
out vec4 fragColor;

void main() {
    if (any(greaterThan(abs(texture(_StencilTex, vUv).gb - vKey), vec2(0.5 / 255.0)))) {
        discard;
    }
    fragColor = vPaint;
}
