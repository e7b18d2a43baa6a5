#pragma once

#include "engine/core/Math.h"

namespace Velloran {

enum class CanvasShape { Square, Wallpaper };

/// The sizes, in pixels, and the zoom limits of the loaded picture. A plain value.
struct GamingRenderConfig {
    /// Of a wallpaper-shaped canvas.
    float AspectRatio = 0;
    float MinScale = 0;
    float MaxScale = 0;
    Vec2 OutlineTextureSize{0, 0};
    /// The unit of the areas' boxes and number positions.
    Vec2 StencilTextureSize{0, 0};
    Vec2 ThumbnailSaveSize{0, 0};
    /// Of the result image, before the device profile scales it.
    Vec2 WallpaperSaveSize{0, 0};
    CanvasShape Shape = CanvasShape::Square;

    // Stencil positions count y from the top. Normalized ones run from (0, 0) at the bottom left to (1, 1).

    Vec2 ToNormalized(Vec2 inStencil) const { return Flipped(inStencil / StencilTextureSize); }
    Vec2 ToStencil(Vec2 normalized) const { return Flipped(normalized) * StencilTextureSize; }

private:
    static Vec2 Flipped(Vec2 share) { return {share.x, 1 - share.y}; }
};

}  // namespace Velloran
