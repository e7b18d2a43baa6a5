#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace Velloran {

struct CharacterStyle {
    float Size = 0;
    bool Bold = false;
    /// Nothing where the text's own colour holds.
    std::optional<Color> Tint;
};

struct StyledCharacter {
    char32_t Code = 0;
    CharacterStyle Style;
    /// Where the character starts in the text, in bytes.
    std::size_t Offset = 0;
};

/// Decodes UTF-8; a faulty sequence becomes U+FFFD. With `markup`, the tags <b>, <size=20> and <color=#RRGGBB> (or
/// #RRGGBBAA) and their closing forms nest and change the style. Anything else between angle brackets is plain text.
std::vector<StyledCharacter> ParseText(std::string_view text, CharacterStyle base, bool markup);

}  // namespace Velloran
