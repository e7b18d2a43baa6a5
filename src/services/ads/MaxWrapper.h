#pragma once

#include <optional>

#include "platform/AdMediation.h"
#include "services/ads/ADWrapper.h"

namespace Velloran {

/// Drives the mediation and header-bidding services: keeps an ad of each kind loaded, shows one at a time, and turns
/// their callbacks, all moved to the main thread, into events and counters.
class MaxWrapper : public ADWrapper {
public:
    /// The services start once the launch has succeeded. Until they have, shows fail and banner requests are dropped.
    void Init(const KeyModel& keys) override;
    void ShowBanner(const BannerCallback& callback) override;
    void HideBanner() override;
    bool HasInterstitial() const override { return AdMediation::Instance().IsReady(_interstitial.Unit); }
    bool HasRewarded() const override { return AdMediation::Instance().IsReady(_rewarded.Unit); }
    Task<bool> ShowInterstitial(const std::string& from) override;
    Task<bool> ShowRewarded(const std::string& from) override;
    void ShowDebugger() override { AdMediation::Instance().ShowDebugger(); }
    void OnUpdate() override;

private:
    /// One of the two kinds of full-screen ad.
    struct FullScreenAd {
        AdFormat Format{};
        std::string Unit;
        /// Made before the run's first load, and then dropped.
        std::optional<BidRequest> PreBid;
        /// The placement of the latest request.
        std::string From;
        /// Set while a request waits for its ad to end.
        std::optional<TaskSource<bool>> Pending;
    };

    Task<> InitSDK();
    void OnSdkInitialized(ConsentGeography geography);
    AdCallbacks BannerCallbacks();
    AdCallbacks InterstitialCallbacks();
    AdCallbacks RewardedCallbacks();

    Task<> Load(FullScreenAd* ad, int delayMilliseconds);
    bool IsAvailable() const;
    bool CanPresent() const { return IsAvailable() && !_interstitial.Pending && !_rewarded.Pending; }
    static Task<bool> Present(FullScreenAd& ad, const std::string& from);
    /// Answers the waiting request, and loads the next ad.
    void Finish(FullScreenAd& ad, bool result);

    void ShowOrCreateBanner();
    void ShowLoadedBanner();

    std::string _sdkKey;
    std::string _apsAppId;
    std::string _apsBannerPhone;
    std::string _apsBannerPad;
    bool _apsEnable = false;
    bool _initialized = false;

    FullScreenAd _interstitial;
    FullScreenAd _rewarded;
    /// In real seconds.
    double _interstitialShownAt = 0;
    bool _rewardGranted = false;

    std::string _bannerID;
    BannerCallback _callbackBannerLoaded;
    bool _bannerNeedShow = false;
    bool _isBannerLoaded = false;
    bool _bannerBidAnswered = false;
};

}  // namespace Velloran
