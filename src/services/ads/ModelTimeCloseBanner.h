#pragma once

#include "app/Singleton.h"

namespace Velloran {

/// The policy by which a device that is short of memory closes the banner on a timer.
class ModelTimeCloseBanner : public QSingleton<ModelTimeCloseBanner> {
public:
    // TODO: read the home configuration.
    bool IsNeedOpenTimer() const { return false; }
    /// In seconds.
    double GetTimerTime() const { return 0; }
    bool IsNeedCloseBanner() const { return false; }
    bool IsRunAction() const { return false; }
    bool IsReport() const { return false; }
};

}  // namespace Velloran
