/*
 * Hashes a text by its UTF-16 units: units at even and odd positions feed separate sums, which are
 * merged into one 32-bit number at the end.
 */
#include "catalogue/cache/UtilHash.h"

#include <array>

#include "engine/gfx/Markup.h"

namespace Velloran::UtilHash {

std::int32_t StringHash(std::string_view text) {
    // The units go to the two sums in turn.
    std::array<std::uint32_t, 2> sums{5381, 5381};
    std::size_t count = 0;
    const auto add = [&](std::uint32_t unit) {
        std::uint32_t& sum = sums[count++ % 2];
        sum = (sum * 33) ^ unit;
    };
    for (const StyledCharacter& character : ParseText(text.substr(0, text.find('\0')), {}, false)) {
        if (character.Code < 0x10000) {
            add(character.Code);
        } else {
            // A code above 0xFFFF counts as its surrogate pair: 0x1F600 adds 0xD83D, then 0xDE00.
            add(0xD800 + ((character.Code - 0x10000) >> 10));
            add(0xDC00 + (character.Code & 0x3FF));
        }
    }
    return static_cast<std::int32_t>(sums[0] + sums[1] * 1566083941U);
}

}  // namespace Velloran::UtilHash
