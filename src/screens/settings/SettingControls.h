#pragma once

#include <functional>
#include <optional>

#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/controls/Button.h"

// The controls of the settings screen. Each is owned by its node. Main thread only.

namespace Velloran {

/// Shows whether a setting is on. The layout puts the knob at its on position; off is the mirror of that.
class SettingSwitchController : public Component {
public:
    SettingSwitchController(Handle<Button> button, Handle<Node> knob, Handle<Image> imageSwitchOn)
        : _button(std::move(button)), _knob(std::move(knob)), _imageSwitchOn(std::move(imageSwitchOn)) {}

    Button& GetButton() const { return *_button; }
    void SetSwitchStatus(bool isOn);

private:
    Handle<Button> _button;
    Handle<Node> _knob;
    Handle<Image> _imageSwitchOn;
    std::optional<float> _posXSwitchOn;
};

/// One highlight style to choose.
class SettingOptionController : public Component {
public:
    SettingOptionController(Handle<Button> button, Handle<Node> selected, Handle<RawImage> preview)
        : _button(std::move(button)), _selected(std::move(selected)), _preview(std::move(preview)) {}

    /// A tap calls `actionOnClick` with `index`.
    void Init(int index, TexturePtr texture, std::function<void(int)> actionOnClick);
    void SetSelected(bool selected) { _selected->SetActive(selected); }

private:
    Handle<Button> _button;
    Handle<Node> _selected;
    Handle<RawImage> _preview;
};

}  // namespace Velloran
