/*
 * Runs the ad services from start-up to each ad's end. `Init` stores the keys and starts
 * `InitSDK`, which ends in `OnSdkInitialized`; that registers the callbacks, starts the first
 * loads and opens the gate for shows. A full-screen ad then goes round in a circle: `Load`,
 * `Present`, a hidden or failed callback, and `Finish`, which answers the asker and loads again. A
 * banner is a standing wish, `_bannerNeedShow`, which is met once the bid and the load are
 * through.
 */
#include "services/ads/MaxWrapper.h"

#include "app/MainBus.h"
#include "app/state/AppModel.h"
#include "app/state/GameSettings.h"
#include "app/state/KeyModel.h"
#include "app/util/UtilQuill.h"
#include "engine/core/Log.h"
#include "platform/Attribution.h"
#include "services/ads/AdRevenue.h"
#include "services/ads/BgRecord.h"
#include "services/ads/RecordBanner.h"
#include "services/analytics/EventTracker.h"

namespace Velloran {
namespace {

using UtilQuill::GetMainThreadHandle;

constexpr int FirstInterstitialDelayMilliseconds = 500;
constexpr int FirstRewardedDelayMilliseconds = 1500;
constexpr int RetryDelayMilliseconds = 2000;

constexpr Vec2i PhoneBannerSize{320, 50};
constexpr Vec2i TabletBannerSize{728, 90};
constexpr Vec2i VideoSize{320, 480};
constexpr Color BannerBackground{1, 1, 1, 0};

/// Hands the answer, or the error, to the mediation service for the unit's next load, and goes on.
void BidFor(const std::string& unit, const BidRequest& request, const Action& then) {
    // `then` runs on an error too, so a failed bid never holds up the load that waits for it.
    HeaderBidding::Instance().RequestBid(request, GetMainThreadHandle([unit, then](const BidAnswer& answer) {
                                             AdMediation::Instance().SetLocalExtraParameter(
                                                 unit, answer ? "amazon_ad_response" : "amazon_ad_error", answer);
                                             then();
                                         }));
}

Task<bool> Refuse() {
    co_return false;
}

AdCallbacks OnMainThread(AdCallbacks callbacks) {
    // Empty callbacks stay empty instead of being wrapped. A callback missing from the list below
    // would not be moved to the main thread.
    const auto wrap = [](auto&... each) { ((each ? void(each = GetMainThreadHandle(each)) : void()), ...); };
    wrap(callbacks.Loaded, callbacks.LoadFailed, callbacks.Displayed, callbacks.DisplayFailed, callbacks.Clicked,
         callbacks.RewardReceived, callbacks.Hidden, callbacks.RevenuePaid);
    return callbacks;
}

}  // namespace

// The keys are copied into members because `InitSDK` suspends and goes on after this call has
// returned, when the reference may no longer hold.
void MaxWrapper::Init(const KeyModel& keys) {
    _sdkKey = keys.MaxSdkKey();
    _apsAppId = keys.AmazonAppId();
    _apsBannerPhone = keys.AmazonBannerPhone();
    _apsBannerPad = keys.AmazonBannerPad();
    _bannerID = keys.MaxBanner();
    _interstitial = {AdFormat::Interstitial, keys.MaxInters(),
                     BidRequest{BidRequest::Kind::Interstitial, keys.AmazonInters()}};
    _rewarded = {AdFormat::Rewarded, keys.MaxReward(),
                 BidRequest{BidRequest::Kind::Video, keys.AmazonRewards(), VideoSize}};
    InitSDK();
}

Task<> MaxWrapper::InitSDK() {
    co_await MainBus::FrameworkReady();
    // Without an app id, header bidding stays off for the whole run, and loads and banners go
    // straight to the mediation service.
    _apsEnable = !_apsAppId.empty();
    if (_apsEnable) {
        // Set up before the mediation service starts, because `OnSdkInitialized` leads to the
        // first bid requests.
        HeaderBidding& bidding = HeaderBidding::Instance();
        bidding.Initialize(_apsAppId);
        bidding.UseMediationAsAdNetwork();
        bidding.EnableLogging(AppModel::DebugMode());
    }
    const std::string userId = Attribution::Instance().AttributionId();
    Log::Info("The ad service's user id is {}", userId);
    AdMediation::Instance().SetUserId(userId);
    AdMediation::Instance().Initialize(_sdkKey,
                                       GetMainThreadHandle(std::bind_front(&MaxWrapper::OnSdkInitialized, this)));
}

void MaxWrapper::OnSdkInitialized(ConsentGeography geography) {
    MainBus::Get<AppModel>().ConsentFlowUserGeography = static_cast<int>(geography);
    AdMediation& mediation = AdMediation::Instance();
    // Each format's callbacks are in place before its first load, so no result is missed. The two
    // loads are staggered, half a second and one and a half seconds from now.
    mediation.SetCallbacks(AdFormat::Banner, OnMainThread(BannerCallbacks()));
    mediation.SetCallbacks(AdFormat::Interstitial, OnMainThread(InterstitialCallbacks()));
    Load(&_interstitial, FirstInterstitialDelayMilliseconds);
    mediation.SetCallbacks(AdFormat::Rewarded, OnMainThread(RewardedCallbacks()));
    Load(&_rewarded, FirstRewardedDelayMilliseconds);
    // Until this is set, `IsAvailable` is false, and shows and banner requests are turned away.
    _initialized = true;
}

AdCallbacks MaxWrapper::BannerCallbacks() {
    AdCallbacks on;
    on.Loaded = [this](const AdInfo&) {
        // Stays set from the first load on, so later requests show the existing banner instead of
        // creating another.
        _isBannerLoaded = true;
        ShowLoadedBanner();
        RecordBanner::Instance().AddBannerShowSuccess();
        RecordBanner::Instance().AddRequestNum();
    };
    on.LoadFailed = [](const Failure&) {
        RecordBanner::Instance().AddBannerLoadFail();
        RecordBanner::Instance().AddShowFailure();
        RecordBanner::Instance().AddRequestNum();
    };
    // A tap on a banner can take the player out of the app, so the ad is noted for the background
    // report.
    on.Clicked = [](const AdInfo& ad) { BgRecord::Instance().SetAdData(ad.AdUnitId, eAdType::BANNER); };
    on.RevenuePaid = AdRevenue::OnBannerPaid;
    return on;
}

AdCallbacks MaxWrapper::InterstitialCallbacks() {
    AdCallbacks on;
    on.Loaded = [](const AdInfo& ad) { EventTracker::IntersADPreload(true, &ad); };
    on.LoadFailed = [this](const Failure&) {
        EventTracker::IntersADPreload(false, nullptr);
        // Failed loads are tried again every two seconds, without a limit, for as long as ads are
        // wanted.
        Load(&_interstitial, RetryDelayMilliseconds);
    };
    on.Displayed = [this](const AdInfo& ad) {
        BgRecord::Instance().SetAdData(ad.AdUnitId, eAdType::INTER);
        EventTracker::IntersADStartPlay(_interstitial.From, ad.NetworkName, &ad);
    };
    on.DisplayFailed = [this](const Failure&) { Finish(_interstitial, false); };
    on.Clicked = [this](const AdInfo& ad) { EventTracker::IntersADClick(_interstitial.From, &ad); };
    on.Hidden = [this](const AdInfo& ad) {
        // Placement and duration are taken before `Finish`, which resumes the asker; a new request
        // made there would overwrite both `From` and the start time.
        const std::string from = _interstitial.From;
        const int seconds = static_cast<int>(Time::RealSeconds() - _interstitialShownAt);
        Finish(_interstitial, true);
        EventTracker::IntersADClose(from, seconds, ad.NetworkName);
    };
    on.RevenuePaid = AdRevenue::OnInterstitialPaid;
    return on;
}

AdCallbacks MaxWrapper::RewardedCallbacks() {
    AdCallbacks on;
    on.Loaded = [](const AdInfo& ad) { EventTracker::RewardADPreload(true, &ad); };
    on.LoadFailed = [this](const Failure&) {
        EventTracker::RewardADPreload(false, nullptr);
        Load(&_rewarded, RetryDelayMilliseconds);
    };
    on.Displayed = [this](const AdInfo& ad) { EventTracker::RewardADStartPlay(_rewarded.From, ad.NetworkName, &ad); };
    on.DisplayFailed = [this](const Failure&) { Finish(_rewarded, false); };
    on.Clicked = [this](const AdInfo& ad) { EventTracker::RewardADClick(_rewarded.From, &ad); };
    // Only notes the reward. The request is answered when the ad is hidden, so an ad closed before
    // its reward gives false.
    on.RewardReceived = [this](const AdInfo&) { _rewardGranted = true; };
    on.Hidden = [this](const AdInfo&) { Finish(_rewarded, _rewardGranted); };
    on.RevenuePaid = [this](const AdInfo& ad) { AdRevenue::OnRewardedPaid(ad, _rewarded.From); };
    return on;
}

// `ad` must point to one of the members, since it is used after the delay and possibly after a
// bid.
Task<> MaxWrapper::Load(FullScreenAd* ad, int delayMilliseconds) {
    if (!GameSettings::Instance().IsNeedAD) {
        co_return;
    }
    co_await Delay(delayMilliseconds);
    // Captures the pointer by value, because a bid may be answered after this coroutine has ended.
    const Action load = [ad] { AdMediation::Instance().Load(ad->Format, ad->Unit); };
    // The request is taken out even when bidding is off, so only the first load can wait for a
    // bid; retries and later ads load directly.
    if (const auto preBid = std::exchange(ad->PreBid, std::nullopt); preBid && _apsEnable) {
        BidFor(ad->Unit, *preBid, load);
    } else {
        load();
    }
}

bool MaxWrapper::IsAvailable() const {
    return GameSettings::Instance().IsNeedAD && _initialized;
}

Task<bool> MaxWrapper::ShowInterstitial(const std::string& from) {
    // Also refuses while either kind of ad is still pending, so two never overlap. Such a refusal
    // sends no trigger event, whereas an ad that is merely not loaded does, with `ready` false.
    if (!CanPresent()) {
        return Refuse();
    }
    const bool ready = HasInterstitial();
    EventTracker::IntersADTrigger(ready, from);
    // The watch time sent on closing counts from this request, not from the moment the ad appears.
    _interstitialShownAt = Time::RealSeconds();
    return ready ? Present(_interstitial, from) : Refuse();
}

Task<bool> MaxWrapper::ShowRewarded(const std::string& from) {
    if (!CanPresent()) {
        return Refuse();
    }
    const bool ready = HasRewarded();
    EventTracker::RewardADTrigger(ready, from);
    // Cleared for each request, or a reward from an earlier ad would count for this one. No
    // rewarded ad can be open here, as `CanPresent` has just checked.
    _rewardGranted = false;
    return ready ? Present(_rewarded, from) : Refuse();
}

Task<bool> MaxWrapper::Present(FullScreenAd& ad, const std::string& from) {
    ad.From = from;
    // The task is created before the ad is shown, so the callback that ends the ad finds a request
    // to answer. Until then `Pending` blocks both kinds.
    const Task<bool> outcome = ad.Pending.emplace().GetTask();
    AdMediation::Instance().Show(ad.Format, ad.Unit);
    return outcome;
}

void MaxWrapper::Finish(FullScreenAd& ad, bool result) {
    // Cleared first: the asker resumes inside `Complete`, and may ask for another ad.
    if (const auto pending = std::exchange(ad.Pending, std::nullopt)) {
        pending->Complete(result);
    }
    // An ad that failed to display is replaced in the same way as one that was watched.
    Load(&ad, 0);
}

void MaxWrapper::ShowBanner(const BannerCallback& callback) {
    if (!IsAvailable()) {
        return;
    }
    // Both are stored before anything is asked of the services, because the banner may appear much
    // later, from the `Loaded` callback.
    _callbackBannerLoaded = callback;
    _bannerNeedShow = true;
    if (!_apsEnable) {
        ShowOrCreateBanner();
        return;
    }
    const bool tablet = AdMediation::Instance().IsTablet();
    const BidRequest request{BidRequest::Kind::Banner, tablet ? _apsBannerPad : _apsBannerPhone,
                             tablet ? TabletBannerSize : PhoneBannerSize};
    // The answer only raises a flag; `OnUpdate` acts on it in its next call. Answers that arrive
    // between two updates lead to a single show.
    BidFor(_bannerID, request, [this] { _bannerBidAnswered = true; });
}

void MaxWrapper::OnUpdate() {
    if (std::exchange(_bannerBidAnswered, false)) {
        ShowOrCreateBanner();
    }
}

void MaxWrapper::ShowOrCreateBanner() {
    if (_isBannerLoaded) {
        ShowLoadedBanner();
    } else {
        AdMediation::Instance().CreateBanner(_bannerID, BannerBackground);
    }
}

void MaxWrapper::ShowLoadedBanner() {
    // The banner may have been hidden while its bid or load was under way; then it stays hidden,
    // although it is loaded.
    if (!_bannerNeedShow) {
        return;
    }
    AdMediation& mediation = AdMediation::Instance();
    mediation.ShowBanner(_bannerID);
    if (_callbackBannerLoaded) {
        // Converts to screen pixels: a height of 50 at a density of 3 gives 150.
        _callbackBannerLoaded(mediation.AdaptiveBannerHeight() * mediation.ScreenDensity());
    }
}

void MaxWrapper::HideBanner() {
    // Asks only for `_initialized`, not `IsAvailable`, so a banner that is up can still be hidden
    // after ads have been turned off.
    if (_initialized) {
        _bannerNeedShow = false;
        AdMediation::Instance().HideBanner(_bannerID);
    }
}

}  // namespace Velloran
