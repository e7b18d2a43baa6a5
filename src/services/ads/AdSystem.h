#pragma once

#include "app/BaseSystem.h"

namespace Velloran {

/// Sets up the ad wrapper and pumps it. Owned by `MainBus`.
class AdSystem : public BaseSystem {
public:
    // TODO: set up and pump the ad wrapper.
    void OnUpdate() {}
};

}  // namespace Velloran
