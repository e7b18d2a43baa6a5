#pragma once

#include <map>
#include <vector>

#include "pictures/drawing/Drawing.h"
#include "pictures/packing/Image.h"

namespace Velloran::Pictures {

/// One thing to tap. Coordinates are pixels from the top left; the box includes its edges.
struct Area {
    uint32_t Mark = 0;  // index of the cut-out that it belongs to
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
    int DeepestX = 0, DeepestY = 0;
    double Depth = 0;  // from the deepest point to the nearest line
};

/// A drawing divided into areas.
struct AreaMap {
    Coverage Ink;
    /// For each pixel its area's position in `Areas` plus 1, or 0 for none. Areas meet under the lines.
    Grid<uint32_t> AreaNumbers;
    /// For each pixel the index plus 1 of the cut-out that shows there, with borders moved under the lines likewise.
    Grid<uint32_t> MarkNumbers;
    std::vector<Area> Areas;
};

/// Finds the cells between the lines, and gives those too small to tap to a neighbour.
AreaMap FindAreas(const Drawing& drawing, int size);

/// For each region number, the length in pixels of its border with each other one. Region 0 is left out.
using Borders = std::vector<std::map<uint32_t, int>>;
Borders MeasureBorders(const Grid<uint32_t>& regions, size_t highestNumber);

}  // namespace Velloran::Pictures
