#pragma once

#include <vector>

#include "pictures/packing/AreaMap.h"

namespace Velloran::Pictures {

constexpr size_t MostColours = 40;

struct ColourGroup {
    Colour Paint;
    std::vector<uint32_t> AreaNumbers;
};

/// Sorts the areas into at most `MostColours` groups, in the order of the colour wheel. A cut-out that touches another
/// of its own colour gets a lighter or darker tone, and colours too alike to tell apart become one.
std::vector<ColourGroup> GroupColours(const Drawing& drawing, const AreaMap& map);

}  // namespace Velloran::Pictures
