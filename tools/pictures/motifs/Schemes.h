/*
 * Offers ready-made colour schemes for ornament and picks one of them by a seed. The schemes are
 * constants shared by the whole program, each with five brights, three deeps and three pales.
 * `Any` hands out a reference to one of them, so nothing is copied.
 */
#pragma once

#include <array>

#include "pictures/drawing/Colour.h"

namespace Velloran::Pictures {

/// Colours that go together, for ornament. Motifs take `Brights` and stand on `Deeps` or `Pales`.
struct Scheme {
    Palette Brights;
    Palette Deeps;
    Palette Pales;
};

namespace Schemes {

inline const Scheme Peacock{{Turquoise, Gold, Blue, Lime, Violet}, {Navy, Teal, Indigo}, {Cream, Aqua, Ice}};
inline const Scheme Sunset{{Coral, Yellow, Rose, Orange, Lavender}, {Plum, Wine, Indigo}, {Cream, Peach, Blush}};
inline const Scheme Garden{{Rose, Grass, Yellow, Pink, Turquoise}, {Pine, Magenta, Teal}, {Cream, Mint, Blush}};
inline const Scheme Porcelain{{Azure, Gold, Blue, Aqua, Coral}, {Navy, Teal, Midnight}, {White, Sky, Butter}};
inline const Scheme Autumn{{Orange, Sage, Yellow, Red, Tan}, {Cocoa, Pine, Wine}, {Cream, Sand, Peach}};
inline const Scheme Berry{{Rose, Lavender, Peach, Magenta, Azure}, {Indigo, Plum, Violet}, {Blush, Lilac, Ice}};
inline const Scheme Lagoon{{Coral, Turquoise, Yellow, Azure, Orange}, {Teal, Navy, Forest}, {Cream, Aqua, Peach}};
inline const Scheme Festival{{Red, Yellow, Turquoise, Orange, Rose}, {Indigo, Teal, Wine}, {Cream, Butter, Sky}};
inline const Scheme Sorbet{{Pink, Aqua, Butter, Lavender, Peach}, {Violet, Turquoise, Rose}, {White, Mint, Lilac}};

inline const Scheme& Any(uint32_t seed) {
    // The order is part of the result: a seed picks by its remainder, so 11 gives 11 % 9 = 2,
    // `Garden`. Adding or moving an entry changes what existing seeds give.
    const std::array all{&Peacock, &Sunset, &Garden, &Porcelain, &Autumn, &Berry, &Lagoon, &Festival, &Sorbet};
    return *all[seed % all.size()];
}

}  // namespace Schemes
}  // namespace Velloran::Pictures
