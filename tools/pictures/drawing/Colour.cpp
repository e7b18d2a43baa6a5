/*
 * Mixes, lightens, darkens and compares colours channel by channel. The arithmetic runs in doubles
 * and returns through FromChannels, which rounds and clamps, so intermediate values may leave the
 * range of a byte. Lighter and Palette::Blend both build on Mix.
 */
#include "pictures/drawing/Colour.h"

#include <algorithm>
#include <cmath>

namespace Velloran::Pictures {
namespace {

Colour FromChannels(double red, double green, double blue) {
    // Adding 0.5 before the cast rounds to the nearest whole number: 254.7 becomes 255.
    const auto byte = [](double value) { return static_cast<uint32_t>(std::clamp(value + 0.5, 0.0, 255.0)); };
    return {byte(red) << 16 | byte(green) << 8 | byte(blue)};
}

// At least 1, so that callers can divide by it even for black.
int Strongest(Colour colour) {
    return std::max({colour.Red(), colour.Green(), colour.Blue(), 1});
}

}  // namespace

Colour Mix(Colour from, Colour to, double share) {
    return FromChannels(std::lerp(from.Red(), to.Red(), share), std::lerp(from.Green(), to.Green(), share),
                        std::lerp(from.Blue(), to.Blue(), share));
}

Colour Lighter(Colour colour, double steps) {
    // A dark colour is first turned up, since white alone would grey it.
    const double share = 1 - std::pow(0.72, steps);
    // One step gives a share of 0.28, two give 0.48, and none leaves the colour unchanged.
    const double strongest = Strongest(colour);
    // A gain of 255 / strongest would bring the strongest channel to full; only part of that is
    // applied. For Navy, with 134 as its strongest, one step gives a gain of about 1.14.
    const double gain = std::lerp(1.0, 255 / strongest, 0.55 * share);
    // Dark colours also take less of the warm white: for Navy the share falls from 0.28 to about
    // 0.18.
    return Mix(FromChannels(colour.Red() * gain, colour.Green() * gain, colour.Blue() * gain), {0xfffcf0},
               share * std::lerp(strongest / 255, 1.0, share));
}

Colour Darker(Colour colour, double steps) {
    // Weak channels lose more than strong ones, so that a shade deepens and does not turn grey.
    const double strongest = Strongest(colour);
    const auto shade = [&](int channel, double kept) {
        // Orange (245, 130, 58) keeps 0.92 of its red, 0.81 of its green and 0.80 of its blue, and
        // becomes (225, 105, 46).
        return channel * std::pow(kept - 0.16 * (1 - channel / strongest), steps);
    };
    return FromChannels(shade(colour.Red(), 0.92), shade(colour.Green(), 0.885), shade(colour.Blue(), 0.92));
}

double Difference(Colour first, Colour second) {
    const int red = first.Red() - second.Red();
    const int green = first.Green() - second.Green();
    const int blue = first.Blue() - second.Blue();
    // The weights add up to 9, so black and white differ by 255 * 3 = 765.
    return std::sqrt(3 * red * red + 4 * green * green + 2 * blue * blue);
}

Colour Palette::Blend(double share) const {
    const double position = std::clamp(share, 0.0, 1.0) * (Size() - 1);
    const int index = static_cast<int>(position);
    // At share 1 the index after the last wraps round to the first colour, which then has no
    // weight.
    return Mix((*this)[index], (*this)[index + 1], position - index);
}

}  // namespace Velloran::Pictures
