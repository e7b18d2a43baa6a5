/*
 * Replaces the stand-by driver with `MaxWrapper` during start-up and gives it the keys.
 */
#include "services/ads/AdSystem.h"

#include "app/MainBus.h"
#include "app/state/GameSettings.h"
#include "app/state/KeyModel.h"
#include "services/ads/MaxWrapper.h"

namespace Velloran {

// Fetch it anew for each use: installing the real wrapper destroys the stand-by, and a kept
// reference would dangle.
ADWrapper& AdSystem::ADWrapper() {
    return *MainBus::Get<AdSystem>()._wrapper;
}

Task<> AdSystem::AsyncInit() {
    return Task<>::Deferred([this] {
        GameSettings::InitPOBOpenWarpSDK();
        _wrapper = std::make_unique<MaxWrapper>();
        _wrapper->Init(MainBus::Get<KeyModel>());
        return Task<>();
    });
}

}  // namespace Velloran
