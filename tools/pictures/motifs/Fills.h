#pragma once

#include "pictures/drawing/Drawing.h"

// Textures that cover a backdrop, or the inside of a shape.
namespace Velloran::Pictures {

struct Extent {
    double Left = 0, Top = 0, Right = SheetSize, Bottom = SheetSize;
};

/// Copies of a line that runs from left to right, each `pitch` below the last, with a band of colour under each.
void Bands(Drawing& d, const Path& first, double pitch, int count, const Palette& colours);
/// Concentric discs that pass through the colours from the inside out and end by covering the sheet.
void Halo(Drawing& d, Point centre, double innerRadius, double pitch, int count, const Palette& colours);
void Rays(Drawing& d, Point centre, int count, const Palette& colours);
/// Rows of scales, feathers or roof tiles that hang downwards.
void Scales(Drawing& d, Extent extent, double width, const Palette& colours);
void Dots(Drawing& d, Extent extent, double pitch, double radius, const Palette& colours);
void Checks(Drawing& d, Extent extent, double width, double height, const Palette& colours);
void Bricks(Drawing& d, Extent extent, double width, double height, const Palette& colours);
/// Evenly sized panes around each of the sites.
void Panes(Drawing& d, const std::vector<Point>& sites, const std::function<Colour(Point, int)>& colourOf);
/// `count` discs spaced evenly along a path.
void Beads(Drawing& d, const Path& path, int count, double radius, const Palette& colours);
/// Bars across a ribbon that follows `spine`.
void Hoops(Drawing& d, const Path& spine, int count, double thickness, double reach, const Palette& colours);

}  // namespace Velloran::Pictures
