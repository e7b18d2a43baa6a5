/*
 * Turns styled characters into placed glyphs. BreakIntoLines measures each character, appends it
 * to the current line and moves the last word on when the line gets too wide. TextLayout::Of then
 * walks the lines from the top, finds each baseline, puts an ellipsis where text is cut off, and
 * aligns the line. Until that last step a pen is relative to the start of its own line.
 */
#include "engine/gfx/TextLayout.h"

#include <algorithm>

namespace Velloran {
namespace {

using Line = std::vector<PlacedGlyph>;

constexpr char32_t EllipsisCode = U'…';
/// A box made exactly as wide as its text must hold it in spite of rounding.
constexpr float Slack = 0.01f;

bool IsBlank(char32_t code) {
    return code <= U' ';
}

bool IsIdeographic(char32_t code) {
    return (code >= 0x2E80 && code <= 0x9FFF) || (code >= 0xFF00 && code <= 0xFFEF);
}

bool MayBreakBetween(char32_t before, char32_t after) {
    constexpr std::u32string_view neverStartALine = U"，。、；：！？）》」』,.;:!?)";
    // A blank stays at the end of its line, where Width ignores it.
    if (IsBlank(after) || neverStartALine.find(after) != std::u32string_view::npos) {
        return false;
    }
    return IsBlank(before) || IsIdeographic(before) || IsIdeographic(after);
}

PlacedGlyph Measure(StyledCharacter character, float scale) {
    character.Style.Size *= scale;
    // Other control characters, line breaks among them, stay in the line with no width. A tab is
    // as wide as a space.
    const bool takesRoom = character.Code >= U' ' || character.Code == U'\t';
    const Glyph glyph = Fonts::Instance().Find(IsBlank(character.Code) ? U' ' : character.Code, character.Style.Bold);
    return {glyph, character, {}, takesRoom ? glyph.Face->Advance(glyph.Index) * character.Style.Size : 0};
}

void Append(Line& line, PlacedGlyph glyph) {
    // The pen is worked out afresh from the last glyph, so glyphs taken from another line can be
    // passed in as they are.
    glyph.Pen.x = 0;
    if (!line.empty()) {
        const PlacedGlyph& last = line.back();
        glyph.Pen.x = last.Pen.x + last.Advance;
        if (last.Shape.Face == glyph.Shape.Face && !IsIdeographic(last.Character.Code)) {
            glyph.Pen.x +=
                last.Shape.Face->Kerning(last.Character.Code, glyph.Character.Code) * last.Character.Style.Size;
        }
    }
    line.push_back(glyph);
}

float Width(const Line& line) {
    const auto last =
        std::find_if(line.rbegin(), line.rend(), [](auto& glyph) { return !IsBlank(glyph.Character.Code); });
    return last == line.rend() ? 0 : last->Pen.x + last->Advance;
}

float LargestSize(const Line& line) {
    float size = 0;
    for (const PlacedGlyph& glyph : line) {
        size = std::max(size, glyph.Character.Style.Size);
    }
    return size;
}

/// Moves the last word of a line that has just grown too long to a new line.
Line SplitOffLastWord(Line& line) {
    std::size_t start = line.size() - 1;
    while (start > 0 && !MayBreakBetween(line[start - 1].Character.Code, line[start].Character.Code)) {
        --start;
    }
    // Without a place to break, only the newest character moves, which splits a word wider than
    // the box. The caller ensures at least two glyphs, so neither line ends up empty.
    start = start == 0 ? line.size() - 1 : start;
    Line next;
    for (const PlacedGlyph& glyph : std::span(line).subspan(start)) {
        Append(next, glyph);
    }
    line.resize(start);
    return next;
}

/// No line is empty: a line keeps the line break that ends it, which gives a blank line its height.
std::vector<Line> BreakIntoLines(std::span<const StyledCharacter> characters, const TextLayoutOptions& options) {
    std::vector<Line> lines;
    for (const StyledCharacter& character : characters) {
        if (lines.empty() || lines.back().back().Character.Code == U'\n') {
            lines.emplace_back();
        }
        Append(lines.back(), Measure(character, options.Scale));
        // Blanks may overhang the box and never cause a break. A single character wider than the
        // box stays where it is, which ends the loop.
        while (options.Wrap && !IsBlank(character.Code) && lines.back().size() > 1 &&
               Width(lines.back()) > options.Box.x + Slack) {
            lines.push_back(SplitOffLastWord(lines.back()));
        }
    }
    return lines;
}

void EndWithEllipsis(Line& line, float width) {
    StyledCharacter character = line.back().Character;
    character.Code = EllipsisCode;
    // The style's size was already scaled when the line was measured, hence the 1.
    const PlacedGlyph ellipsis = Measure(character, 1);
    // In a box narrower than the ellipsis everything else goes and the ellipsis stands alone.
    while (!line.empty() && (IsBlank(line.back().Character.Code) || Width(line) + ellipsis.Advance > width + Slack)) {
        line.pop_back();
    }
    Append(line, ellipsis);
}

}  // namespace

TextLayout TextLayout::Of(std::span<const StyledCharacter> characters, const TextLayoutOptions& options) {
    std::vector<Line> lines = BreakIntoLines(characters, options);
    const float lineHeight = (Fonts::Ascent + Fonts::Descent) * options.LineSpacing;
    const float alignment = static_cast<float>(options.Align) / 2;

    TextLayout layout;
    layout.Glyphs.reserve(characters.size());
    for (std::size_t index = 0; index < lines.size(); ++index) {
        Line& line = lines[index];
        const float size = LargestSize(line);
        const float baseline = layout.Size.y + size * (lineHeight + Fonts::Ascent - Fonts::Descent) / 2;
        layout.Size.y += size * lineHeight;
        // Looks one line ahead, so the ellipsis lands on the last line that fits. The first line
        // is kept even when it is itself too high.
        const bool restIsCut = options.Ellipsis && index + 1 < lines.size() &&
                               layout.Size.y + LargestSize(lines[index + 1]) * lineHeight > options.Box.y + Slack;
        if (restIsCut || (options.Ellipsis && Width(line) > options.Box.x + Slack)) {
            EndWithEllipsis(line, options.Box.x);
        }
        const float width = Width(line);
        // An unbounded box has no free width to share out, and infinity would spoil the pens.
        const float indent = std::isfinite(options.Box.x) ? (options.Box.x - width) * alignment : 0;
        for (PlacedGlyph& glyph : line) {
            // The y axis points up, so lines further down have more negative pens.
            glyph.Pen += Vec2(indent, -baseline);
            layout.Glyphs.push_back(glyph);
        }
        layout.Size.x = std::max(layout.Size.x, width);
        ++layout.LineCount;
        if (restIsCut) {
            break;
        }
    }
    return layout;
}

}  // namespace Velloran
