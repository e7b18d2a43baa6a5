#pragma once

#include <cstdint>
#include <vector>

#include "pictures/Picture.h"

namespace Velloran::Pictures {

std::vector<Picture> Mandalas();

// Themes that give a different picture for every seed.
void AnyMandala(Drawing& d, uint32_t seed);

}  // namespace Velloran::Pictures
