#pragma once

#include <string>

#include "engine/core/Signal.h"
#include "engine/input/Handlers.h"

namespace Velloran {

class Text;

/// One line of editable text. It builds its own looks inside its node, and takes the keyboard when it is tapped.
/// The selection is all or nothing; copying takes the whole text either way.
class InputField : public Component, public PressHandler, public KeyboardHandler {
public:
    explicit InputField(std::string placeholder = {}) : _placeholderText(std::move(placeholder)) {}

    /// On Enter.
    Signal<> Submitted;

    const std::string& GetText() const { return _text; }
    void SetText(std::string text);
    /// Shows a dot for each character, and refuses to copy.
    void SetSecret(bool secret);
    void Focus();

    void OnPointerClick(const PointerEvent& event) override;
    void OnTextInput(const std::string& text) override;
    void OnEditKey(EditKey key) override;
    void OnKeyboardLost() override;

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    /// The start of the character before or after the caret's.
    std::size_t Previous() const;
    std::size_t Next() const;
    void Erase(std::size_t from, std::size_t to);
    void MoveCaret(std::size_t to);
    /// The width of the text's first `length` bytes as they are shown.
    float WidthOf(std::size_t length) const;
    std::string Shown(std::size_t length) const;
    void Refresh();

    std::string _placeholderText;
    std::string _text;
    /// In bytes.
    std::size_t _caret = 0;
    bool _allSelected = false;
    bool _focused = false;
    bool _secret = false;

    Handle<Node> _line;
    Handle<Text> _label;
    Handle<Node> _placeholder;
    Handle<Node> _caretMark;
    Handle<Node> _selection;
    Handle<Node> _focusRing;
};

}  // namespace Velloran
