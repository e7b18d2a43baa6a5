/*
 * Moves a switch's knob and fades its on image with tweens, and binds an option's number to its
 * tap.
 */
#include "screens/settings/SettingControls.h"

#include "engine/tween/Tweens.h"

namespace Velloran {
namespace {

constexpr float SwitchSeconds = 0.3f;

}  // namespace

void SettingSwitchController::SetSwitchStatus(bool isOn) {
    // Read once, before a tween moves the knob: a layout position of 20 makes on 20 and off -20.
    if (!_posXSwitchOn) {
        _posXSwitchOn = _knob->AnchoredPosition().x;
    }
    // Tweens of an earlier tap would otherwise pull against the new ones.
    Tween::KillAllOf(*_knob);
    Tween::KillAllOf(*_imageSwitchOn);
    Tweens::AnchoredX(_knob, isOn ? *_posXSwitchOn : -*_posXSwitchOn, SwitchSeconds).SetEase(Ease::OutBounce);
    Tweens::Fade(_imageSwitchOn, isOn ? 1 : 0, SwitchSeconds);
}

void SettingOptionController::Init(int index, TexturePtr texture, std::function<void(int)> actionOnClick) {
    _preview->SetTexture(std::move(texture));
    if (actionOnClick) {
        _button->Clicked.Connect(this, std::bind_front(std::move(actionOnClick), index));
    }
}

}  // namespace Velloran
