#pragma once

#include <span>
#include <vector>

#include "engine/gfx/Font.h"
#include "engine/gfx/Markup.h"

namespace Velloran {

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct TextLayoutOptions {
    /// The room for the text. Lines are aligned within its width.
    Vec2 Box{Infinity, Infinity};
    /// Breaks lines at the box's width: between words, between Chinese characters, or inside a word that is too long.
    bool Wrap = false;
    /// Leaves out what does not fit the box and marks the place with an ellipsis. The first line always shows.
    bool Ellipsis = false;
    HorizontalAlign Align = HorizontalAlign::Left;
    /// Multiplies every font size.
    float Scale = 1;
    /// Multiplies every line's height.
    float LineSpacing = 1;
};

struct PlacedGlyph {
    Glyph Shape;
    StyledCharacter Character;
    /// On the baseline, from the top left corner of the text; y is therefore negative.
    Vec2 Pen{};
    float Advance = 0;
};

/// Characters broken into lines and placed, in the units of their font sizes. It is the same at every screen scale.
struct TextLayout {
    std::vector<PlacedGlyph> Glyphs;
    /// The widest line, without its trailing spaces, and the height of all lines.
    Vec2 Size{};
    int LineCount = 0;

    static TextLayout Of(std::span<const StyledCharacter> characters, const TextLayoutOptions& options = {});
};

}  // namespace Velloran
