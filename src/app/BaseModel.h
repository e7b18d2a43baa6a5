#pragma once

#include "engine/core/Architecture.h"

namespace Velloran {

/// Base of the state that `MainBus` owns for the whole run. Main thread only.
class BaseModel : public ArchitecturePart {
public:
    /// Right after registration.
    virtual void OnInit() {}
};

}  // namespace Velloran
