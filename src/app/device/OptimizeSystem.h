#pragma once

#include "app/Singleton.h"

namespace Velloran {

/// Fits the request limits, the render-texture settings and the thumbnail cache to the device's memory and the home
/// configuration. Main thread only.
class OptimizeSystem : public QSingleton<OptimizeSystem> {
public:
    void UpdateSettings() { UpdateAndroidSettings(); }
    /// Chooses a profile and applies it; called again whenever new launch data is known.
    void UpdateAndroidSettings();
    /// Applies the low-memory profile.
    void LowPhone();
};

}  // namespace Velloran
