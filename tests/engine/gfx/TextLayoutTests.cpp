/*
 * Checks the way from marked-up text to placed glyphs: ParseText yields styled characters, and
 * TextLayout breaks them into lines, cuts them and measures them. Most tests go through LayOut,
 * which fixes the base size at 20, and compare the visible characters or the measured size. The
 * last test covers the separate atlas for digits.
 */
#include <gtest/gtest.h>

#include "engine/gfx/GlyphAtlas.h"
#include "engine/gfx/TextLayout.h"
#include "support/EngineHarness.h"

namespace Velloran {
namespace {

class TextLayoutTest : public testing::Test, public EngineHarness {
protected:
    TextLayoutTest() { Start(); }
};

TextLayout LayOut(std::string_view text, const TextLayoutOptions& options = {}) {
    return TextLayout::Of(ParseText(text, {.Size = 20}, true), options);
}

/// What shows, with "|" between the lines.
std::u32string Shown(const TextLayout& layout) {
    std::u32string shown;
    for (std::size_t index = 0; index < layout.Glyphs.size(); ++index) {
        // A change of pen height marks a new line. Line feeds have glyphs of their own, so
        // "a\n\nb" shows as "a\n|\n|b".
        shown += index > 0 && layout.Glyphs[index].Pen.y != layout.Glyphs[index - 1].Pen.y ? U"|" : U"";
        shown += layout.Glyphs[index].Character.Code;
    }
    return shown;
}

TEST_F(TextLayoutTest, MarkupNestsAndAnythingElseStaysText) {
    const auto text = ParseText("a<size=30><b>é<color=#2396BE>c</color></b></size>d", {.Size = 20}, true);
    ASSERT_EQ(text.size(), 4u);
    // Characters are counted by code point: the é takes two bytes in UTF-8 but one entry here.
    EXPECT_EQ(text[1].Code, U'é');
    EXPECT_TRUE(text[1].Style.Bold && !text[1].Style.Tint);
    EXPECT_EQ(text[2].Style.Size, 30);
    EXPECT_EQ(text[2].Style.Tint, Color::Hex(0x2396BE));
    EXPECT_TRUE(text[3].Style.Size == 20 && !text[3].Style.Bold && !text[3].Style.Tint);

    for (const std::string_view plain : {"1 < 2 > 0", "</b>", "<size=x>", "<color=#12>", "<i>", "<b", "<"}) {
        // These texts are plain ASCII, so one character per byte means that no part was taken for
        // markup.
        EXPECT_EQ(ParseText(plain, {}, true).size(), plain.size()) << plain;
    }
    EXPECT_EQ(ParseText("<b>", {}, false).size(), 3u);
    EXPECT_EQ(Shown(LayOut("a\xFFz")), U"a\uFFFDz");
}

TEST_F(TextLayoutTest, BreaksAndCutsLines) {
    struct Case {
        std::string_view Text;
        /// The box is exactly as wide as this.
        std::string_view Widest;
        int MaxLines;
        std::u32string_view Expected;
    };
    // With a box of almost no width only the ellipsis is left. In the Chinese case the comma may
    // not begin a line, so the character before it moves down with it.
    const Case cases[] = {
        {"one two one two", "one two", 9, U"one two |one two"},
        {"a\n\nb", "one", 9, U"a\n|\n|b"},
        {"mmmmm", "mm", 9, U"mm|mm|m"},
        {"mm", "", 1, U"…"},
        {"调试面板，调试", "调试面板", 9, U"调试面|板，调试"},
        {"one two mmm mmm", "mmm…", 1, U"one…"},
        {"mmm mmm mmm", "mmm… ", 2, U"mmm |mmm…"},
    };
    for (const Case& test : cases) {
        // Half a unit of slack keeps rounding from breaking a text that just fits. A line at size
        // 20 is 25 high, so the height admits MaxLines lines.
        const Vec2 box(LayOut(test.Widest).Size.x + 0.5f, 25.0f * static_cast<float>(test.MaxLines));
        EXPECT_EQ(Shown(LayOut(test.Text, {.Box = box, .Wrap = true, .Ellipsis = true})), test.Expected) << test.Text;
    }
}

TEST_F(TextLayoutTest, MeasuresWithKerningFallbackAndTheLargestSizeOfALine) {
    EXPECT_LT(LayOut("AV").Size.x, LayOut("A").Size.x + LayOut("V").Size.x - 0.1f);
    EXPECT_NEAR(LayOut("调试").Size.x, 40, 0.01f);
    // Index 0 is the glyph a font shows for characters it lacks.
    EXPECT_NE(LayOut("调").Glyphs[0].Shape.Index, 0u);
    // The size 40 sets the height of the whole first line, 50, and the second line adds 25.
    EXPECT_FLOAT_EQ(LayOut("a<size=40>b</size>\nc").Size.y, 50 + 25);
    // The space at the end does not count for alignment: 100 - 20 = 80.
    EXPECT_NEAR(LayOut("调 ", {.Box = {100, 25}, .Align = HorizontalAlign::Right}).Glyphs[0].Pen.x, 80, 0.01f);
    EXPECT_EQ(LayOut("").Size, Vec2(0));
}

TEST_F(TextLayoutTest, DigitsShareOneTextureAndAreCentred) {
    const DigitAtlas& atlas = DigitAtlas::Instance();
    for (const GlyphQuad& quad : atlas.LayOut("0123456789", 100)) {
        EXPECT_EQ(quad.Atlas, atlas.GetTexture().get());
    }
    const auto quads = atlas.LayOut("80", 100);
    // The digits are laid out around the origin, so the left edge mirrors the right one.
    EXPECT_NEAR(quads.front().Area.X, -quads.back().Area.Max().x, 3);
    EXPECT_NEAR(quads.front().Area.Center().y, 0, 3);
}

}  // namespace
}  // namespace Velloran
