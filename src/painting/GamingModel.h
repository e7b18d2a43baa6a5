#pragma once

#include "app/BaseModel.h"

namespace Velloran {

/// The picture that is being opened, painted or shown. Owned by `MainBus`.
class GamingModel : public BaseModel {
public:
    // TODO: add the loaded picture's state.

    /// Seconds for which taps on the lists are still ignored; `ScheduleController` counts it down.
    float LevelItemScrollFrameProtect = 0;
};

}  // namespace Velloran
