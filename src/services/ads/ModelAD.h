#pragma once

#include <string>

#include "app/Singleton.h"

namespace Velloran {

/// The gate through which every ad is asked for.
class ModelAD : public QSingleton<ModelAD> {
public:
    // TODO: decide, and show the ad.
    Task<bool> ShowInterstitial(std::string /*from*/) { co_return false; }
    Task<> ShowADInterWhenEnter() { return {}; }
    Task<> ShowADInterWhenLeave() { return {}; }
    bool IsHasRewardAD() const { return false; }
    /// Gives whether the reward was earned.
    Task<bool> ShowRewarded(std::string /*from*/) { co_return false; }
    /// `onShown` gets the banner's height in screen pixels.
    void ShowBanner(const std::function<void(float)>& /*onShown*/) {}
    void HideBanner() {}
};

}  // namespace Velloran
