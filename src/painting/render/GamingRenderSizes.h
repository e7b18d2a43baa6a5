#pragma once

#include <algorithm>

#include "engine/scene/Node.h"
#include "painting/render/GamingRenderConfig.h"

namespace Velloran {

/// Fits a canvas of the configured shape into the room between four markers. Main thread only.
class GamingRenderSizes : public Component {
public:
    /// Children of one parent, in whose coordinates the results are.
    struct Markers {
        Handle<Node> Top;
        Handle<Node> Bottom;
        Handle<Node> Left;
        Handle<Node> Right;
    };

    explicit GamingRenderSizes(Markers markers) : _markers(std::move(markers)) {}

    void SetRenderSpecific(const GamingRenderConfig& specific) { _specific = specific; }

    Vec2 AdaptedSize() const {
        const float height = _markers.Top->LocalPosition().y - _markers.Bottom->LocalPosition().y;
        const float width = _markers.Right->LocalPosition().x - _markers.Left->LocalPosition().x;
        return IsSquare() ? Vec2(std::min(width, height)) : Vec2(height / _specific.AspectRatio, height);
    }

    Vec2 AdaptedCenterOffset() const {
        const float middle = (_markers.Top->LocalPosition().y + _markers.Bottom->LocalPosition().y) / 2;
        return {0, middle - (IsSquare() ? SquareDrop : WallpaperDrop)};
    }

private:
    // The canvas lies this far below the middle.
    static constexpr float SquareDrop = 90;
    static constexpr float WallpaperDrop = 80;

    bool IsSquare() const { return _specific.Shape == CanvasShape::Square; }

    Markers _markers;
    GamingRenderConfig _specific;
};

}  // namespace Velloran
