#pragma once

#include "engine/core/Math.h"

namespace Velloran {

struct TextStyle {
    float Size = 0;
    bool Bold = false;
    Color Tint;

    constexpr TextStyle In(Color tint) const { return {Size, Bold, tint}; }
    constexpr TextStyle Sized(float size) const { return {size, Bold, Tint}; }
};

/// The look of every page: calm and bright, so that the pictures carry the colour. Lengths are in canvas units, of
/// which a phone is 750 wide, and lie on a grid of 8.
namespace Theme {

// Surfaces.
inline constexpr Color Page = Color::Hex(0xFAF7F2);
inline constexpr Color Surface = Color::Hex(0xFFFFFF);
/// Tracks, fields, and the place of a picture that is still loading.
inline constexpr Color Sunken = Color::Hex(0xEEEAE3);
inline constexpr Color Divider = Color::Hex(0xE6E1D8);
/// Lies over the page behind a dialog.
inline constexpr Color Scrim = Color::Hex(0x1B2430, 0.55f);
inline constexpr Color Shadow = Color::Hex(0x3A3226, 0.13f);
inline constexpr Color White = Color::Hex(0xFFFFFF);
inline constexpr Color Transparent = Color::Hex(0xFFFFFF, 0);

// Text and icons.
inline constexpr Color Ink = Color::Hex(0x2B3642);
inline constexpr Color InkMuted = Color::Hex(0x6B7684);
inline constexpr Color InkFaint = Color::Hex(0xB4BAC2);

// The accent, and the few colours that have a meaning.
inline constexpr Color Accent = Color::Hex(0x2396BE);
inline constexpr Color AccentSoft = Color::Hex(0xE1F1F7);
inline constexpr Color Success = Color::Hex(0x3DB27D);
inline constexpr Color Reward = Color::Hex(0xF5A930);
inline constexpr Color Danger = Color::Hex(0xE5604F);

// The type scale.
inline constexpr TextStyle Display{56, true, Ink};
inline constexpr TextStyle Title{40, true, Ink};
inline constexpr TextStyle Heading{32, true, Ink};
inline constexpr TextStyle Body{28, false, Ink};
inline constexpr TextStyle BodyBold{28, true, Ink};
inline constexpr TextStyle BodyMuted{28, false, InkMuted};
inline constexpr TextStyle Caption{24, false, InkMuted};
inline constexpr TextStyle Badge{20, true, White};

// Spacing.
inline constexpr float GapSmall = 8;
inline constexpr float Gap = 16;
inline constexpr float GapLarge = 24;
/// Between content and the edge of its page or card.
inline constexpr float Margin = 32;

// Sizes.
inline constexpr float TouchTarget = 88;
inline constexpr float IconSize = 48;
inline constexpr Vec2 ButtonSize{400, 96};
inline constexpr float TopBarHeight = 104;
inline constexpr float RowHeight = 104;
inline constexpr float Hairline = 2;
inline constexpr float RadiusSmall = 16;
inline constexpr float Radius = 24;
inline constexpr float RadiusLarge = 40;
inline constexpr float ShadowBlur = 14;

}  // namespace Theme
}  // namespace Velloran
