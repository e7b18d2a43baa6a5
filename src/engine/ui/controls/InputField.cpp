/*
 * Edits one line of UTF-8 text and shows it through child nodes for the text, placeholder, caret,
 * selection and focus ring. Input changes the text, the caret and the selection flag, and Refresh
 * then brings the child nodes into line with them; edits reach it through Erase and MoveCaret. The
 * caret is a byte index that must stand at the start of a character or at the end of the text,
 * because inserting and erasing work on bytes. Focus takes the keyboard and sets the focused flag,
 * and OnKeyboardLost clears it.
 */
#include "engine/ui/controls/InputField.h"

#include "engine/core/Device.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"

namespace Velloran {
namespace {

// Counted in bytes, so text outside ASCII reaches the limit with fewer characters.
constexpr std::size_t LongestText = 4096;
constexpr float CaretWidth = 3;
constexpr float CaretHeight = 40;
constexpr float FocusRingWidth = 3;

bool ContinuesCharacter(char byte) {
    // In UTF-8 the bytes after a character's first have the form 10xxxxxx. "é" is C3 A9: C3 masks
    // to C0 and starts a character, A9 masks to 80 and continues it.
    return (byte & 0xC0) == 0x80;
}

}  // namespace

void InputField::OnCreate() {
    Node& node = GetNode();
    node.Add<Image>(Theme::Sunken, Sprite::Rounded(Theme::RadiusSmall));
    _focusRing = node.AddChild("FocusRing");
    _focusRing->Add<Image>(Theme::Accent, Sprite::Outline(Theme::RadiusSmall, FocusRingWidth));

    Node& viewport = node.AddChild("Viewport").Stretch(Insets::Sides(Theme::GapLarge));
    // The mask cuts off the part of a long line that slides out of the padded area.
    viewport.Add<RectMask>();
    _placeholder = viewport.AddChild("Placeholder");
    _placeholder->Add<Text>(_placeholderText, Theme::BodyMuted).SetAlignment(HorizontalAlign::Left);
    _line = viewport.AddChild("Line");
    _selection = _line->AddChild("Selection");
    _selection->Add<Image>(Theme::Accent.WithAlpha(0.25f));
    // Without markup, typed characters show as they are. WidthOf parses without it too, and the
    // two must agree for the caret to stand in the right place.
    _label = _line->AddChild("Text").Add<Text>().SetMarkup(false).SetAlignment(HorizontalAlign::Left);
    _caretMark = _line->AddChild("Caret");
    _caretMark->Add<Image>(Theme::Accent);
    Refresh();
}

void InputField::OnDisable() {
    if (_focused) {
        // A disabled field must not go on receiving keys.
        EventSystem::Instance().SetKeyboardFocus(nullptr);
    }
}

void InputField::SetText(std::string text) {
    _text = std::move(text);
    MoveCaret(_text.size());
}

void InputField::SetSecret(bool secret) {
    _secret = secret;
    Refresh();
}

void InputField::Focus() {
    EventSystem::Instance().SetKeyboardFocus(this);
    // Set after the call, so the flag ends up true even if the call tells this very field that it
    // has lost the keyboard.
    _focused = true;
    Refresh();
}

void InputField::OnKeyboardLost() {
    _focused = false;
    // The caret keeps its place; the call is for its other effects, dropping the selection and
    // refreshing.
    MoveCaret(_caret);
}

void InputField::OnPointerClick(const PointerEvent&) {
    // The first tap selects everything, ready to be replaced or copied; the next one lets go of it.
    _allSelected = !_focused;
    _caret = _text.size();
    Focus();
}

void InputField::OnTextInput(const std::string& text) {
    std::string typed = text;
    // Drops control characters such as tabs and line breaks. The byte has to be unsigned: where
    // char is signed, the bytes of characters outside ASCII would be negative and be dropped as
    // well.
    std::erase_if(typed, [](unsigned char byte) { return byte < ' '; });
    if (_allSelected) {
        // The selected text goes first, so that it no longer counts towards the limit below.
        Erase(0, _text.size());
    }
    // Input goes in whole or not at all, which never cuts a character in two: 10 bytes typed after
    // 4090 would make 4100, so none are taken.
    if (_text.size() + typed.size() <= LongestText) {
        _text.insert(_caret, typed);
        MoveCaret(_caret + typed.size());
    }
}

void InputField::OnEditKey(EditKey key) {
    switch (key) {
        case EditKey::Backspace:
            // At the start of the text Previous returns the caret itself, so nothing is erased.
            return _allSelected ? Erase(0, _text.size()) : Erase(Previous(), _caret);
        case EditKey::Delete:
            return _allSelected ? Erase(0, _text.size()) : Erase(_caret, Next());
        case EditKey::Left:
            return MoveCaret(Previous());
        case EditKey::Right:
            return MoveCaret(Next());
        case EditKey::Home:
            return MoveCaret(0);
        case EditKey::End:
            return MoveCaret(_text.size());
        case EditKey::Enter:
            return Submitted.Emit();
        case EditKey::Copy:
        case EditKey::Cut:
            if (!_secret) {
                Shell::Instance().SetClipboard(_text);
            }
            return key == EditKey::Cut ? Erase(0, _text.size()) : void();
        case EditKey::Paste:
            // Pasting takes the same path as typing, so the filter and the limit hold for it too.
            return OnTextInput(Shell::Instance().Clipboard());
        case EditKey::SelectAll:
            _allSelected = true;
            return Refresh();
    }
}

std::size_t InputField::Previous() const {
    std::size_t index = _caret;
    // Steps back at least one byte, then on over continuation bytes. In "aé", bytes 61 C3 A9, a
    // caret at 3 passes A9 at 2 and stops on C3 at 1. At 0 it stays put.
    while (index > 0 && ContinuesCharacter(_text[--index])) {
    }
    return index;
}

std::size_t InputField::Next() const {
    std::size_t index = _caret;
    // The index may reach size(), where a std::string yields a null character. That is no
    // continuation byte, so the loop ends there.
    while (index < _text.size() && ContinuesCharacter(_text[++index])) {
    }
    return index;
}

void InputField::Erase(std::size_t from, std::size_t to) {
    _text.erase(from, to - from);
    MoveCaret(from);
}

void InputField::MoveCaret(std::size_t to) {
    _caret = to;
    _allSelected = false;
    Refresh();
}

std::string InputField::Shown(std::size_t length) const {
    std::string shown;
    for (const char byte : std::string_view(_text).substr(0, length)) {
        if (!_secret) {
            shown += byte;
        } else if (!ContinuesCharacter(byte)) {
            shown += "•";
        }
    }
    return shown;
}

float InputField::WidthOf(std::size_t length) const {
    const TextLayout layout = TextLayout::Of(ParseText(Shown(length), {.Size = _label->FontSize()}, false));
    // The width ends where the last glyph's advance does. Empty text has no glyphs and gives 0.
    return layout.Glyphs.empty() ? 0 : layout.Glyphs.back().Pen.x + layout.Glyphs.back().Advance;
}

void InputField::Refresh() {
    // A call can still come when the field is on its way out, and the child nodes must then be
    // left alone.
    if (IsDestroyed()) {
        return;
    }
    const float caretX = WidthOf(_caret);
    _label->SetText(Shown(_text.size()));
    _placeholder->SetActive(_text.empty());
    _focusRing->SetActive(_focused);
    _caretMark->Place(Anchor::Left, {CaretWidth, CaretHeight}, {caretX, 0}).SetActive(_focused);
    _selection->Place(Anchor::Left, {WidthOf(_text.size()), CaretHeight}).SetActive(_allSelected);
    // Long text slides so that the caret stays in view.
    _line->SetAnchoredX(_focused ? std::min(_line->Width() - caretX - CaretWidth, 0.0f) : 0);
}

}  // namespace Velloran
