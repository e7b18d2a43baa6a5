#pragma once

#include "app/Singleton.h"

namespace Velloran {

/// The policy by which a device that is short of memory closes the banner on a timer. Every answer comes from the home
/// configuration as it is now. Main thread only.
class ModelTimeCloseBanner : public QSingleton<ModelTimeCloseBanner> {
public:
    bool IsNeedOpenTimer() const;
    /// In seconds.
    double GetTimerTime() const;
    bool IsNeedCloseBanner() const;
    /// Whether the timer hides and shows the banner, and whether it reports a shortage.
    bool IsRunAction() const;
    bool IsReport() const;
};

}  // namespace Velloran
