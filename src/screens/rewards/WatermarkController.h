#pragma once

#include "screens/shared/PopupController.h"

namespace Velloran {

/// Offers to take the watermark off a finished picture for a rewarded ad. Its one callback does that, and runs as soon
/// as the ad is earned.
class WatermarkController : public PopupController {
public:
    WatermarkController(PopupWindow popup, Handle<Button> watch, Handle<Button> close);

private:
    void OnCreate() override;
    Task<> OnClickWatchAD();

    Handle<Button> _buttonWatchAD;
    Handle<Button> _buttonClose;
    bool _adRunning = false;
};

void BuildWatermarkDialog(Node& root);

}  // namespace Velloran
