#pragma once

#include "engine/async/Task.h"
#include "engine/core/Architecture.h"

namespace Velloran {

/// Base of the services that `MainBus` owns for the whole run. Main thread only.
class BaseSystem : public ArchitecturePart {
public:
    /// Start-up work, as a deferred task: it begins once every system is registered, and start-up waits for it.
    virtual Task<> AsyncInit() { return {}; }
};

}  // namespace Velloran
