#pragma once

#include <string>

#include "app/Singleton.h"
#include "services/ads/ADWrapper.h"

namespace Velloran {

/// The gate through which every ad is asked for. It refuses what the device cannot bear, and reports each decision.
/// `from` is the placement. Main thread only.
class ModelAD : public QSingleton<ModelAD> {
public:
    /// `onShown` may be empty.
    void ShowBanner(const BannerCallback& onShown);
    void HideBanner();

    /// Gives whether an ad was shown and closed.
    Task<bool> ShowInterstitial(std::string from);
    // The interstitials around a picture, when their pacing allows them.
    Task<> ShowADInterWhenEnter();
    Task<> ShowADInterWhenLeave();

    bool IsHasRewardAD() const;
    /// Gives whether the reward was earned. On a device that is short of memory the painting page is torn down for the
    /// ad, and is still being rebuilt when this ends.
    Task<bool> ShowRewarded(std::string from);
    /// The same, as every offer needs it: a reward postpones the next interstitial, and the player is told of a miss.
    Task<bool> WatchForReward(std::string from);

private:
    /// In game time.
    double _lastShowRewardedTime = 0;
};

}  // namespace Velloran
