#pragma once

#include "engine/ui/controls/Button.h"

namespace Velloran {

/// A button that a tap turns on and off. Whatever shows its state listens to `ValueChanged`.
class Toggle : public Button {
public:
    using Button::Button;

    Signal<bool> ValueChanged;

    bool IsOn() const { return _isOn; }
    void SetIsOn(bool isOn) {
        if (std::exchange(_isOn, isOn) != isOn) {
            ValueChanged.Emit(isOn);
        }
    }

protected:
    void OnCreate() override {
        Clicked.Connect(this, [this] { SetIsOn(!_isOn); });
    }

private:
    bool _isOn = false;
};

}  // namespace Velloran
