/*
 * Turns a string into styled characters, lays them out for a box and hands the layout to the
 * painter. The latest layout is kept together with its box, so that drawing and queries at the
 * same size share it. The setters go through Change, which drops the layout along with the redraw,
 * and the next call to LayoutFor builds it anew. The preferred sizes are measured apart from that
 * cache and leave it alone.
 */
#include "engine/ui/Text.h"

#include "engine/gfx/Painter.h"

namespace Velloran {
namespace {

constexpr float ShrinkStep = 0.05f;
/// Text that does not fit at this share of its size gets an ellipsis.
constexpr float SmallestShrink = 0.5f;

bool Fits(const TextLayout& layout, Vec2 box) {
    // A line's height includes air above and below its letters, which may stick out.
    constexpr float inkShare = 1 / (Fonts::Ascent + Fonts::Descent);
    // Half a unit of slack absorbs rounding. A single line has to fit only with the share of its
    // height that its letters fill, while several lines count in full.
    return layout.Size.x <= box.x + 0.5f && layout.Size.y * (layout.LineCount == 1 ? inkShare : 1) <= box.y + 0.5f;
}

}  // namespace

Text::Text(std::string text, const TextStyle& style)
    : Graphic(style.Tint), _text(std::move(text)), _fontSize(style.Size), _bold(style.Bold) {
    RaycastTarget = false;
}

template <class T>
Text& Text::Change(T& field, T value) {
    if (SetAndRedraw(field, std::move(value))) {
        _layout.reset();
    }
    return *this;
}

Text& Text::SetText(std::string text) {
    return Change(_text, std::move(text));
}

Text& Text::SetStyle(const TextStyle& style) {
    SetColor(style.Tint);
    return SetFontSize(style.Size).SetBold(style.Bold);
}

Text& Text::SetFontSize(float size) {
    return Change(_fontSize, size);
}

Text& Text::SetBold(bool bold) {
    return Change(_bold, bold);
}

Text& Text::SetMarkup(bool markup) {
    return Change(_markup, markup);
}

Text& Text::SetAlignment(HorizontalAlign horizontal, VerticalAlign vertical) {
    return Change(_horizontal, horizontal).Change(_vertical, vertical);
}

Text& Text::SetWrap(bool wrap) {
    return Change(_wrap, wrap);
}

Text& Text::SetOverflow(TextOverflow overflow) {
    return Change(_overflow, overflow);
}

Text& Text::SetLineSpacing(float factor) {
    return Change(_lineSpacing, factor);
}

float Text::PreferredWidth() const {
    return TextLayout::Of(Characters()).Size.x;
}

float Text::PreferredHeight() const {
    // The infinite height keeps the box from limiting the lines, so only the node's width and the
    // text itself decide the result.
    const TextLayoutOptions options{.Box = {GetNode().Width(), Infinity}, .Wrap = _wrap, .LineSpacing = _lineSpacing};
    return TextLayout::Of(Characters(), options).Size.y;
}

void Text::Draw(Painter& painter, const Rect& rect) {
    painter.DrawText(LayoutFor(rect.Size()), OriginIn(rect), GetColor());
}

std::vector<StyledCharacter> Text::Characters() const {
    return ParseText(_text, {_fontSize, _bold}, _markup);
}

const TextLayout& Text::LayoutFor(Vec2 box) const {
    // The reference that is returned points into the cache, so a changed property or a call with
    // another box replaces what it refers to.
    if (_layout && _layoutBox == box) {
        return *_layout;
    }
    const std::vector<StyledCharacter> characters = Characters();
    TextLayoutOptions options{.Box = box,
                              .Wrap = _wrap,
                              .Ellipsis = _overflow == TextOverflow::Ellipsis,
                              .Align = _horizontal,
                              .LineSpacing = _lineSpacing};
    _layout = TextLayout::Of(characters, options);
    // Each pass lays everything out again at a scale smaller by 0.05. The std::max makes the last
    // step land on exactly 0.5, so the equality test below is sure to succeed; that turns on the
    // ellipsis and ends the loop, even if the text still does not fit.
    while (_overflow == TextOverflow::Shrink && !options.Ellipsis && !Fits(*_layout, box)) {
        options.Scale = std::max(options.Scale - ShrinkStep, SmallestShrink);
        options.Ellipsis = options.Scale == SmallestShrink;
        _layout = TextLayout::Of(characters, options);
    }
    _layoutBox = box;
    return *_layout;
}

Vec2 Text::OriginIn(const Rect& rect) const {
    // In a rectangle 100 high, a layout 60 high leaves 40 spare. An alignment value of 1 starts
    // the text 20 below the top edge, and 0 starts it at the edge. Text that is too tall makes the
    // spare height negative, so with 1 it sticks out equally above and below.
    const float spare = rect.Height - LayoutFor(rect.Size()).Size.y;
    return {rect.X, rect.Max().y - spare * static_cast<float>(_vertical) / 2};
}

}  // namespace Velloran
