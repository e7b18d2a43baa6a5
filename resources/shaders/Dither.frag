// A copy into a 16-bit target, with a fine grain in place of the bands that smooth shading would get there.
uniform sampler2D _MainTex;

in vec2 vUv;
out vec4 fragColor;

const vec3 Steps = vec3(31.0, 63.0, 31.0);

void main() {
    // Thresholds from 0 to 1 that are spread evenly over any few neighbouring pixels.
    float threshold = fract(dot(gl_FragCoord.xy, vec2(0.7548777, 0.5698403)));
    fragColor = vec4(floor(texture(_MainTex, vUv).rgb * Steps + threshold * 0.99) / Steps, 1.0);
}
