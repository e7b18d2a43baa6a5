#pragma once

#include "pictures/packing/Image.h"

namespace Velloran::Pictures {

/// Distances are counted in fifths of a pixel, which lets a diagonal step be a whole number too.
using Distances = Grid<uint16_t>;
constexpr int DistancePerPixel = 5;
constexpr uint16_t FarAway = 60000;

/// Given 0 on some pixels and `FarAway` on the rest, gives every pixel its distance to the nearest of the former,
/// measured without leaving its own region. The grid's border pixels keep their values.
void SpreadDistances(Distances& distances, const Grid<uint32_t>& regions);

}  // namespace Velloran::Pictures
