/*
 * Turns a touch into a stencil pixel and searches outwards from it until a pixel's colour gives
 * the index of an area that is unfilled and in the wanted group. `_lastRejected` carries over from
 * walk to walk and is never reset, so one object must not serve a second search after fills have
 * changed.
 */
#include "painting/page/ColorSampler.h"

#include <array>

namespace Velloran {
namespace {

/// In stencil pixels, at a zoom of 1.
constexpr float Reach = 50;

}  // namespace

LevelAreaData* ColorSampler::SampleAtPositionWithZoomScale(Vec2 normalizedPosition, float zoomScale) {
    const Vec2i size(_stencil.Width(), _stencil.Height());
    // The touch counts y from the bottom, the pixels here from the top: on a stencil of 2048 by
    // 2048, (0.5, 0.25) becomes (1024, 1536).
    const Vec2i center = Vec2(normalizedPosition.x, 1 - normalizedPosition.y) * Vec2(size);
    // A zoom of 1 gives a radius of 50, a zoom of 4 gives 13, from 12.5 rounded up. The zoom must
    // be above zero.
    const auto radius = static_cast<int>(std::ceil(Reach / zoomScale));
    for (int ring = 0; ring <= radius; ++ring) {
        const Vec2i topLeft = glm::max(center - ring, 0);
        const Vec2i bottomRight = glm::min(center + ring, size - 1);
        const auto [left, top, right, bottom] = std::array{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
        // Each side from its middle outwards.
        const std::array<std::pair<Vec2i, Vec2i>, 8> walks{{{{center.x, top}, {left, top}},
                                                            {{center.x, top}, {right, top}},
                                                            {{center.x, bottom}, {left, bottom}},
                                                            {{center.x, bottom}, {right, bottom}},
                                                            {{left, center.y}, {left, top}},
                                                            {{left, center.y}, {left, bottom}},
                                                            {{right, center.y}, {right, top}},
                                                            {{right, center.y}, {right, bottom}}}};
        for (const auto& [start, end] : walks) {
            if (LevelAreaData* area = Walk(start, end)) {
                return area;
            }
        }
    }
    return nullptr;
}

LevelAreaData* ColorSampler::Walk(Vec2i start, Vec2i end) {
    // Both ends must share a row or a column, or the steps could miss `end`. From (10, 4) to (7,
    // 4), x takes 10, 9 and 8.
    const Vec2i step = glm::sign(end - start);
    Vec2i pixel = start;
    do {
        if (LevelAreaData* area = DoCompare(pixel)) {
            return area;
        }
        pixel += step;
    } while (pixel != end);
    return nullptr;
}

LevelAreaData* ColorSampler::DoCompare(Vec2i pixel) {
    const Color32 color = _stencil.GetPixel(pixel.x, _stencil.Height() - pixel.y);
    const int key = StencilColor{color.R, color.G, color.B}.AreaIndex();
    if (color.A == 0 || key == _lastRejected) {
        return nullptr;
    }
    const auto found = _areas.find(key);
    if (found == _areas.end() || found->second.BeingFilled() || (_onlyIn && found->second.MyGroup != _onlyIn)) {
        _lastRejected = key;
        return nullptr;
    }
    return &found->second;
}

}  // namespace Velloran
