/*
 * Splits UTF-8 text into characters that each carry a style and their byte offset. ParseText
 * decodes the text, then walks the characters and offers each position to StyleStack, which either
 * consumes a tag there or leaves the character to be output in the current style. Size, weight and
 * tint have separate stacks, so tags may close in another order than they opened.
 */
#include "engine/gfx/Markup.h"

#include <charconv>
#include <memory>

#include <hb.h>

namespace Velloran {
namespace {

// Bounds the search for '>' to 17 bytes, so a stray '<' in a long text costs little.
constexpr std::size_t LongestTag = std::string_view("<color=#RRGGBBAA>").size();
constexpr std::uint32_t LargestSize = 1000;

// The number must fill the rest of the tag: "size=20px" stops early, "size=" has no digits and a
// value over 32 bits overflows, so each gives nothing.
std::optional<std::uint32_t> NumberAfter(std::string_view prefix, std::string_view tag, int base) {
    if (!tag.starts_with(prefix)) {
        return std::nullopt;
    }
    std::uint32_t value = 0;
    const char* end = tag.data() + tag.size();
    const auto [stop, error] = std::from_chars(tag.data() + prefix.size(), end, value, base);
    return error == std::errc() && stop == end ? std::optional(value) : std::nullopt;
}

std::optional<Color> ParseColorTag(std::string_view tag) {
    constexpr std::string_view prefix = "color=#";
    const auto value = NumberAfter(prefix, tag, 16);
    // from_chars accepts any number of digits, so the length tells the two forms apart; #FF000080
    // splits into FF0000 and 0x80 / 255, about 0.5.
    if (value && tag.size() == prefix.size() + 6) {
        return Color::Hex(*value);
    }
    if (value && tag.size() == prefix.size() + 8) {
        return Color::Hex(*value >> 8, static_cast<float>(*value & 0xff) / 255);
    }
    return std::nullopt;
}

/// The styles of the tags that are open.
class StyleStack {
public:
    explicit StyleStack(CharacterStyle base) : _sizes{base.Size}, _bold{base.Bold}, _tints{base.Tint} {}

    CharacterStyle Current() const { return {_sizes.back(), _bold.back(), _tints.back()}; }

    /// Applies the tag that `text` starts with and returns its length; 0 when it starts with none.
    std::size_t Consume(std::string_view text) {
        const std::size_t close = text.starts_with('<') ? text.substr(0, LongestTag).find('>') : std::string_view::npos;
        return close != std::string_view::npos && Apply(text.substr(1, close - 1)) ? close + 1 : 0;
    }

private:
    bool Apply(std::string_view tag) {
        if (tag == "b") {
            _bold.push_back(true);
        } else if (const auto size = NumberAfter("size=", tag, 10)) {
            _sizes.push_back(static_cast<float>(std::min(*size, LargestSize)));
        } else if (const auto color = ParseColorTag(tag)) {
            _tints.push_back(color);
        } else {
            // A closing tag without an open partner fails and so stays in the text.
            return (tag == "/b" && Close(_bold)) || (tag == "/size" && Close(_sizes)) ||
                   (tag == "/color" && Close(_tints));
        }
        return true;
    }

    // The bottom entry is the base style and stays, so Current can read back().
    static bool Close(auto& stack) {
        if (stack.size() == 1) {
            return false;
        }
        stack.pop_back();
        return true;
    }

    std::vector<float> _sizes;
    std::vector<bool> _bold;
    std::vector<std::optional<Color>> _tints;
};

}  // namespace

std::vector<StyledCharacter> ParseText(std::string_view text, CharacterStyle base, bool markup) {
    const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> decoded(hb_buffer_create(), hb_buffer_destroy);
    // HarfBuzz serves only as a decoder here: without shaping, codepoint stays a Unicode value and
    // cluster is the byte offset.
    hb_buffer_add_utf8(decoded.get(), text.data(), static_cast<int>(text.size()), 0, -1);
    unsigned count = 0;
    const hb_glyph_info_t* codes = hb_buffer_get_glyph_infos(decoded.get(), &count);

    std::vector<StyledCharacter> characters;
    characters.reserve(count);
    StyleStack styles(base);
    for (std::size_t index = 0; index < count;) {
        const std::size_t offset = codes[index].cluster;
        // Tags are ASCII, so their length in bytes is their length in characters.
        if (const std::size_t tagLength = markup ? styles.Consume(text.substr(offset)) : 0) {
            index += tagLength;
        } else {
            characters.push_back({codes[index++].codepoint, styles.Current(), offset});
        }
    }
    return characters;
}

}  // namespace Velloran
