// The least that can draw a picture's areas; the painting page's speed is measured against it.
uniform mat3 uTransform;

in vec3 aPosition;
in vec4 aColor;
in vec2 aTexCoord0;
in vec2 aTexCoord1;

out vec2 vUv;
flat out vec2 vKey;
flat out vec4 vPaint;

void main() {
    gl_Position = vec4((uTransform * vec3(aPosition.xy, 1.0)).xy, 0.0, 1.0);
    vUv = aTexCoord0;
    vKey = aTexCoord1;
    vPaint = aColor;
}
