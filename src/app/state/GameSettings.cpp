/*
 * Hands the store page address from the deployment settings to the in-app bidding service.
 */
#include "app/state/GameSettings.h"

#include "engine/core/Deployment.h"
#include "engine/core/Log.h"
#include "platform/InAppBidding.h"

namespace Velloran {

std::string GameSettings::POBAndroidUrl() {
    return Deployment::Instance().Text("store_url");
}

void GameSettings::InitPOBOpenWarpSDK() {
    InAppBidding& bidding = InAppBidding::Instance();
    // Verbose logging comes first, so that it is already on when the store address is set.
    bidding.EnableVerboseLogging();
    Log::Info("InitPOBOpenWarpSDK {}", POBAndroidUrl());
    bidding.SetStoreUrl(POBAndroidUrl());
    Log::Info("GetVersion(){}", bidding.Version());
}

}  // namespace Velloran
