#pragma once

#include <ostream>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/gfx/Bitmap.h"

namespace Velloran {

inline void PrintTo(Color32 color, std::ostream* out) {
    *out << fmt::format("#{:02X}{:02X}{:02X} (alpha {})", color.R, color.G, color.B, color.A);
}

/// Matches a pixel whose channels each lie within `tolerance` of those of 0xRRGGBB.
inline auto IsRgb(int rgb, int tolerance = 2) {
    const auto near = [=](auto channel, int shift) {
        const int expected = (rgb >> shift) & 0xff;
        return testing::Field(channel,
                              testing::AllOf(testing::Ge(expected - tolerance), testing::Le(expected + tolerance)));
    };
    return testing::AllOf(near(&Color32::R, 16), near(&Color32::G, 8), near(&Color32::B, 0));
}

}  // namespace Velloran
