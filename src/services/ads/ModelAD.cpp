/*
 * Decides whether an ad request may reach the ad wrapper. Each show builds an `AdRequest`, passes
 * it through the device and memory checks, reports the decision and only then calls
 * `AdSystem::ADWrapper()`. The enter, leave and `WatchForReward` methods build on these gated
 * shows and restart the ad timer in `ConfigModel` only when the ad succeeded. A rewarded ad may in
 * addition have the current painting cleared before it starts.
 */
#include "services/ads/ModelAD.h"

#include "app/MainBus.h"
#include "app/device/ModelLowPhone.h"
#include "app/state/ConfigModel.h"
#include "app/util/UtilQuill.h"
#include "engine/core/Translation.h"
#include "painting/ModelGaming.h"
#include "screens/toast/ToastController.h"
#include "services/ads/AdSystem.h"
#include "services/analytics/EventTracker.h"

namespace Velloran {
namespace {

constexpr double SecondsBetweenRewarded = 3;
constexpr int FramesAfterEnterAd = 3;
constexpr int FramesBeforeLeaveAd = 5;

/// One request at the gate.
struct AdRequest {
    /// The kind of ad, as reports and the home configuration name it.
    std::string AdType;
    std::string From;

    // Needs both the device's own verdict and the remote switch for this kind of ad; for
    // interstitials the switch is `is_device_close_inter_ad`.
    bool IsDeviceClosed() const {
        return ModelLowPhone::Instance().IsDeviceCloseAd() &&
               UtilQuill::IsOpenByRemoteHome("is_device_close_" + AdType, false);
    }
    void Report(const std::string& decision) const { EventTracker::RecordHandleLowMemory(decision, AdType, From); }
};

}  // namespace

void ModelAD::ShowBanner(const BannerCallback& onShown) {
    const AdRequest request{"banner_ad", ""};
    if (request.IsDeviceClosed()) {
        request.Report("close_device");
    } else if (ModelLowPhone::Instance().IsLowMemoryCloseBanner()) {
        request.Report("close_low_memory");
    } else {
        request.Report("normal");
        AdSystem::ADWrapper().ShowBanner(onShown);
    }
}

void ModelAD::HideBanner() {
    AdSystem::ADWrapper().HideBanner();
}

Task<bool> ModelAD::ShowInterstitial(std::string from) {
    // The request lives in the coroutine's frame, so the placement passed on by reference stays
    // valid until the ad has ended.
    const AdRequest request{"inter_ad", std::move(from)};
    if (request.IsDeviceClosed()) {
        request.Report("close_device");
        co_return false;
    }
    if (!ModelLowPhone::Instance().IsNeedShowInterstitialAd()) {
        request.Report("close");
        co_return false;
    }
    request.Report("normal");
    co_return co_await AdSystem::ADWrapper().ShowInterstitial(request.From);
}

Task<> ModelAD::ShowADInterWhenEnter() {
    ConfigModel& config = MainBus::Get<ConfigModel>();
    // The wait below follows only an ad that was shown; otherwise entering goes on at once.
    if (config.NeedShowAdEnter() && co_await ShowInterstitial("enter_paint")) {
        config.ResetAdTimer();
        co_await DelayFrames(FramesAfterEnterAd);
    }
}

Task<> ModelAD::ShowADInterWhenLeave() {
    ConfigModel& config = MainBus::Get<ConfigModel>();
    if (!config.NeedShowAdLeave()) {
        co_return;
    }
    // Here the wait comes before the ad, and so also takes place when the ad is then refused.
    co_await DelayFrames(FramesBeforeLeaveAd);
    if (co_await ShowInterstitial("quit_paint")) {
        config.ResetAdTimer();
    }
}

bool ModelAD::IsHasRewardAD() const {
    return AdSystem::ADWrapper().HasRewarded();
}

Task<bool> ModelAD::ShowRewarded(std::string from) {
    const AdRequest request{"reward_ad", std::move(from)};
    if (Time::GameTime() - _lastShowRewardedTime < SecondsBetweenRewarded) {
        request.Report("too_fast");
        co_return false;
    }
    // Set before the other checks, so a request they refuse starts the three seconds too, while
    // one that came too fast does not extend them. Of requests at 10, 12 and 13.5 seconds, the
    // second is refused and the third passes, 3.5 seconds after the first.
    _lastShowRewardedTime = Time::GameTime();
    if (request.IsDeviceClosed()) {
        request.Report("close_device");
        co_return false;
    }
    ModelLowPhone& device = ModelLowPhone::Instance();
    if (!device.IsNeedShowRewardedAd()) {
        request.Report("close");
        co_return false;
    }

    // These decisions do not stop the ad: the painting is dealt with first, and the ad is then
    // requested as usual. The second check runs only if the first is false, and the report tells
    // which of them applied.
    if (const bool lowMemory = device.CheckIsClearGaming(); lowMemory || device.CheckIsClearGamingByMemory()) {
        request.Report(lowMemory ? "close_gaming" : "close_gaming_memory");
        co_await ModelGaming::Instance().CheckLowMemoryDestroyGamingAsync();
    } else {
        request.Report("normal");
    }
    const bool earned = co_await AdSystem::ADWrapper().ShowRewarded(request.From);
    // Runs whether or not the reward was earned, so a failed ad is followed by the same step as a
    // watched one.
    ModelGaming::Instance().CheckAndLowMemoryShowGaming();
    co_return earned;
}

Task<bool> ModelAD::WatchForReward(std::string from) {
    const bool earned = co_await ShowRewarded(std::move(from));
    if (earned) {
        MainBus::Get<ConfigModel>().ResetAdTimer();
    } else {
        // Shown for every failure alike: a refusal at the gate, no ad loaded, or an ad closed
        // before its reward.
        ShowToast(Translate("toast/ADNotReady"));
    }
    co_return earned;
}

}  // namespace Velloran
