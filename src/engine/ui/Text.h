#pragma once

#include <optional>
#include <string>

#include "engine/gfx/TextLayout.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Theme.h"

namespace Velloran {

/// What becomes of text that is too large for its rectangle.
enum class TextOverflow { Spill, Ellipsis, Shrink };

/// Shows UTF-8 text, by default on one line, centred, with markup (see ParseText), and letting pointers through.
class Text : public Graphic {
public:
    explicit Text(std::string text = {}, const TextStyle& style = Theme::Body);

    const std::string& GetText() const { return _text; }
    Text& SetText(std::string text);
    Text& SetStyle(const TextStyle& style);
    float FontSize() const { return _fontSize; }
    Text& SetFontSize(float size);
    Text& SetBold(bool bold);
    Text& SetMarkup(bool markup);

    Text& SetAlignment(HorizontalAlign horizontal, VerticalAlign vertical = VerticalAlign::Middle);
    Text& SetWrap(bool wrap);
    Text& SetOverflow(TextOverflow overflow);
    Text& SetLineSpacing(float factor);

    /// The width that the text needs without wrapping.
    float PreferredWidth() const;
    /// The height that it needs at the node's present width.
    float PreferredHeight() const;

    /// The glyphs as they show now, and the local point from which they are measured.
    const TextLayout& Layout() const { return LayoutFor(GetNode().Size()); }
    Vec2 LayoutOrigin() const { return OriginIn(GetNode().LocalRect()); }

    void Draw(Painter& painter, const Rect& rect) override;

private:
    template <class T>
    Text& Change(T& field, T value);
    std::vector<StyledCharacter> Characters() const;
    const TextLayout& LayoutFor(Vec2 box) const;
    Vec2 OriginIn(const Rect& rect) const;

    std::string _text;
    float _fontSize;
    bool _bold;
    bool _markup = true;
    bool _wrap = false;
    float _lineSpacing = 1;
    HorizontalAlign _horizontal = HorizontalAlign::Center;
    VerticalAlign _vertical = VerticalAlign::Middle;
    TextOverflow _overflow = TextOverflow::Spill;

    mutable std::optional<TextLayout> _layout;
    mutable Vec2 _layoutBox{};
};

}  // namespace Velloran
