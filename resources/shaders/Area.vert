// One quad for each area of a picture; see RegionVertex.
uniform mat3 uTransform;
uniform float _RendererWidth;
uniform float _RendererHeight;
uniform float _StencilSide;
uniform float _HideHighlight;
// How many highlight tiles span the screen's height.
uniform float GridScale;

in vec3 aPosition;
in vec3 aNormal;
in vec4 aColor;
in vec2 aTexCoord0;
in vec2 aTexCoord1;
in vec2 aTexCoord2;
in vec2 aTexCoord3;

out vec2 vUv;
// The stencil key, the number of highlight tiles across the picture, and whether the area is highlighted.
flat out vec4 vArea;
// The group's colour, and whether the area is filled.
flat out vec4 vPaint;
// The splash's centre and radius, as shares of the picture.
flat out vec3 vSplash;

const float Everywhere = 4.0;

void main() {
    float filled = aNormal.x;
    float highlighted = aNormal.z * (1.0 - _HideHighlight);
    bool shows = aPosition.z * (filled + highlighted) > 0.5;
    // A quad with nothing to show shrinks to a point and costs no pixels.
    gl_Position = vec4(shows ? (uTransform * vec3(aPosition.xy, 1.0)).xy : vec2(-2.0), 0.0, 1.0);

    // The pattern sticks to the picture, and splits in two whenever the zoom has doubled.
    float screensHigh = abs(uTransform[1].y) * _RendererHeight / 2.0;
    float tiles = GridScale * exp2(floor(log2(screensHigh) + 0.5));
    float radius = aNormal.y > 0.5 ? sqrt(aTexCoord3.x) / _StencilSide : Everywhere;

    vUv = aTexCoord0;
    vArea = vec4(aTexCoord1, tiles, highlighted);
    vPaint = vec4(aColor.rgb, filled * aTexCoord3.y);
    vSplash = vec3(aTexCoord2 / vec2(_RendererWidth, _RendererHeight), radius);
}
