#pragma once

#include <compare>
#include <cstdint>
#include <vector>

namespace Velloran::Pictures {

/// An opaque sRGB colour, written 0xRRGGBB.
struct Colour {
    uint32_t Rgb = 0;

    int Red() const { return Rgb >> 16; }
    int Green() const { return (Rgb >> 8) & 255; }
    int Blue() const { return Rgb & 255; }
    auto operator<=>(const Colour&) const = default;
};

Colour Mix(Colour from, Colour to, double share);
/// Tints lean warm and shades lean cool, as they do in daylight. One step is a clearly different paint.
Colour Lighter(Colour colour, double steps = 1);
Colour Darker(Colour colour, double steps = 1);
/// Roughly how different two colours look: 0 for the same, about 765 for black and white.
double Difference(Colour first, Colour second);

/// A sequence of colours that repeats endlessly in both directions.
class Palette {
public:
    Palette(std::initializer_list<Colour> colours) : _colours(colours) {}

    Colour operator[](int index) const { return _colours[(index % Size() + Size()) % Size()]; }
    int Size() const { return static_cast<int>(_colours.size()); }
    /// The colour `share` (0 to 1) of the way from the first to the last.
    Colour Blend(double share) const;

private:
    std::vector<Colour> _colours;
};

/// The paint box. All pictures draw on it, which keeps the collection in one key.
constexpr Colour White{0xfffaf2}, Cream{0xfdeecb}, Sand{0xf0d29b}, Tan{0xdba56b}, Caramel{0xbd7c48}, Brown{0x8c5637},
    Cocoa{0x5e3a30};
constexpr Colour Butter{0xffe58f}, Yellow{0xffcf47}, Gold{0xf6a92e}, Orange{0xf5823a}, Rust{0xd15b2c}, Peach{0xffc39b},
    Coral{0xfa7f6b}, Red{0xe0443f}, Wine{0x9e2a48};
constexpr Colour Blush{0xffdcd9}, Pink{0xfaa7bd}, Rose{0xee6593}, Magenta{0xbf3f86}, Plum{0x74356f}, Lilac{0xd9c2ee},
    Lavender{0xab8fdc}, Violet{0x7859b8}, Indigo{0x45408f};
constexpr Colour Ice{0xdcf2f7}, Sky{0xa4dbf2}, Azure{0x5ab4e6}, Blue{0x357fcb}, Navy{0x274a86}, Midnight{0x202a55},
    Aqua{0x8fe0d8}, Turquoise{0x35bdb8}, Teal{0x1d8891};
constexpr Colour Mint{0xc8edcb}, Lime{0xbfdd69}, Grass{0x83c358}, Green{0x46a15c}, Pine{0x25735a}, Forest{0x1c4f4a},
    Sage{0x9dbf9a};
constexpr Colour Silver{0xd9dde6}, Stone{0xa9b0c2}, Slate{0x6d7792}, Charcoal{0x41445a};
constexpr Colour InkColour{0x2b2a38};

}  // namespace Velloran::Pictures
