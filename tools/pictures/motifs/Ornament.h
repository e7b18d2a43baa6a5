#pragma once

#include "pictures/drawing/Drawing.h"
#include "pictures/motifs/Schemes.h"

namespace Velloran::Pictures {

/// A round ornament of `rings` rings of petals, beads and rays, each with a multiple of `folds` motifs.
void Rosette(Drawing& d, Point centre, double radius, int rings, int folds, const Scheme& scheme, uint32_t seed);

}  // namespace Velloran::Pictures
