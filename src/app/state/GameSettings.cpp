#include "app/state/GameSettings.h"

#include "engine/core/Deployment.h"
#include "engine/core/Log.h"

namespace Velloran {

std::string GameSettings::POBAndroidUrl() {
    return Deployment::Instance().Text("store_url");
}

void GameSettings::InitPOBOpenWarpSDK() {
    Log::Info("InitPOBOpenWarpSDK {}", POBAndroidUrl());
    // TODO: give the bidding service its log level and the address, and log its version, once it has an interface.
}

}  // namespace Velloran
