// The vertex stage of every shader that has none of its own.
uniform mat3 uTransform;
uniform vec4 uTint;

in vec2 aPosition;
in vec4 aColor;
in vec2 aTexCoord0;

out vec4 vColor;
out vec2 vUv;

void main() {
    gl_Position = vec4((uTransform * vec3(aPosition, 1.0)).xy, 0.0, 1.0);
    vColor = aColor * uTint;
    vUv = aTexCoord0;
}
