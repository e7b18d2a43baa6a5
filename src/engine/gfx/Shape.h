#pragma once

#include <vector>

#include "engine/gfx/GraphicsDevice.h"
#include "engine/gfx/Sprite.h"

namespace Velloran {

/// A figure as triangles, measured in pixels. Edges are smoothed by a fringe one pixel wide in which the vertices'
/// alpha falls to zero, so drawing needs neither multisampling nor arithmetic for each pixel.
struct Shape {
    /// Triangles that are covered fully, and so need no blending when their colour is opaque.
    std::vector<ColoredVertex> Core;
    std::vector<ColoredVertex> Rim;

    /// With hard edges.
    static Shape Quad(const Rect& area, const Rect& uv = WholeTexture);
    /// Nine quads: `border` of the area shows `uvBorder` of the texture.
    static Shape Sliced(const Rect& area, Insets border, Insets uvBorder);
    static Shape Rounded(const Rect& area, Corners radii, const Rect& uv = WholeTexture);
    static Shape Outline(const Rect& area, Corners radii, float thickness);
    static Shape Shadow(const Rect& area, Corners radii, float blur);

    /// Keeps what lies on the side of `point` to which the unit vector `normal` points.
    void Cut(Vec2 point, Vec2 normal);
    /// Keeps the sector about `center` from the angle `from` anticlockwise to `to`, in radians.
    void CutSector(Vec2 center, float from, float to);
};

}  // namespace Velloran
