#pragma once

#include <memory>

#include "app/BaseSystem.h"
#include "services/ads/ADWrapper.h"

namespace Velloran {

/// Sets the ad services up, and holds and pumps the ad wrapper. Owned by `MainBus`. Main thread only.
class AdSystem : public BaseSystem {
public:
    /// The stand-by until start-up has installed the real one.
    static Velloran::ADWrapper& ADWrapper();

    Task<> AsyncInit() override;
    void OnUpdate() { _wrapper->OnUpdate(); }

private:
    std::unique_ptr<Velloran::ADWrapper> _wrapper = std::make_unique<Velloran::ADWrapper>();
};

}  // namespace Velloran
