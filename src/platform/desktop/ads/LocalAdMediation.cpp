/*
 * Plays the part of an ad network with built-in placeholders. A load puts an ad into `_ready`
 * under its unit, and showing it takes it out again, so each load can be shown and paid for once.
 * Full-screen ads go through Present, while the banner is one lasting object that asks for a new
 * load whenever it expires. Outcomes travel through the callbacks in `_callbacks`, either directly
 * on the main thread or through AnswerLater.
 */
#include "platform/desktop/ads/LocalAdMediation.h"

#include <fmt/format.h>

#include "engine/async/Waits.h"
#include "engine/core/Application.h"
#include "platform/desktop/LocalAnswers.h"
#include "platform/desktop/ads/AdOverlay.h"

namespace Velloran {
namespace {

/// Units of the ad canvas to a density-independent pixel.
constexpr float UnitsPerPoint = 2;
constexpr float NarrowestTabletPoints = 480;

struct Offer {
    const char* FormatName;
    double Revenue;
};

/// By `AdFormat`.
constexpr Offer Offers[] = {{"BANNER", 0.0002}, {"INTER", 0.004}, {"REWARDED", 0.008}};

AdInfo Placeholder(AdFormat format, const std::string& unit) {
    const Offer& offer = Offers[static_cast<int>(format)];
    return {"Placeholder", unit, offer.FormatName, offer.Revenue};
}

/// The call of `callback` with `value`, for when its time has come.
template <class Value>
Action Telling(std::function<void(Value)> callback, Value value) {
    // The check for an empty callback is made when the call is due, so a format for which no
    // callbacks were set is simply silent. Callback and value are held by the action itself and
    // need nothing to outlive it.
    return [callback = std::move(callback), value = std::move(value)] {
        if (callback) {
            callback(value);
        }
    };
}

}  // namespace

void LocalAdMediation::Initialize(const std::string& /*key*/, std::function<void(ConsentGeography)> onInitialized) {
    _initialized = true;
    AnswerLater(Telling(std::move(onInitialized), ConsentGeography::Other));
}

void LocalAdMediation::SetLocalExtraParameter(const std::string& /*unit*/, const std::string& /*key*/,
                                              const BidAnswer& value) {
    // Only answers that hold a bid are counted; failures leave the number as it is.
    _bids += value ? 1 : 0;
}

std::optional<AdInfo> LocalAdMediation::FindAd(AdFormat format, const std::string& unit) {
    return unit.empty() ? std::nullopt : std::optional(Placeholder(format, unit));
}

// The ad is ready as soon as this returns, while Loaded follows from another thread. Loading a
// unit again before it was shown replaces the waiting ad, and a failed load leaves an earlier one
// in place.
void LocalAdMediation::Load(AdFormat format, const std::string& unit) {
    if (const std::optional<AdInfo> ad = FindAd(format, unit)) {
        _ready[unit] = *ad;
        AnswerLater(Telling(_callbacks[format].Loaded, *ad));
    } else {
        AnswerLater(Telling(_callbacks[format].LoadFailed, Failure{"No ad was found"}));
    }
}

Task<> LocalAdMediation::Present(AdFormat format, std::string unit) {
    // The ad is taken out before the wait, so a second Show of the same unit in this frame finds
    // nothing and fails. It is spent even if it then cannot be displayed. `unit` is passed by
    // value because the coroutine outlives the call.
    const auto loaded = _ready.extract(unit);
    co_await NextFrame();
    const AdCallbacks& callbacks = _callbacks[format];
    if (!loaded || !CanDisplay(format)) {
        Invoke(Telling(callbacks.DisplayFailed, Failure{"The ad could not be shown"}));
        co_return;
    }
    const AdInfo& ad = loaded.mapped();
    OpenPlaceholderAd({.Clicked = Telling(callbacks.Clicked, ad),
                       .WatchedToEnd = format == AdFormat::Rewarded ? Telling(callbacks.RewardReceived, ad) : nullptr,
                       .Closed = Telling(callbacks.Hidden, ad)});
    ++_impressions[format];
    // Displayed is reported here on the main thread, before the revenue is queued for the other
    // one.
    Invoke(Telling(callbacks.Displayed, ad));
    AnswerLater(Telling(callbacks.RevenuePaid, ad));
}

void LocalAdMediation::CreateBanner(const std::string& unit, Color background) {
    // The first call fixes the colour and the unit that later refreshes load. Further calls only
    // load again.
    if (!_banner) {
        _banner = PlaceholderBanner::Create(background);
        _banner->Expired.ConnectForever([this, unit] { LoadBanner(unit); });
        _banner->Clicked.ConnectForever(
            Telling(_callbacks[AdFormat::Banner].Clicked, Placeholder(AdFormat::Banner, unit)));
    }
    LoadBanner(unit);
}

void LocalAdMediation::LoadBanner(const std::string& unit) {
    // The order matters: Load fills `_ready`, HasAd is read from it, and PayForBanner may then
    // empty it. HasAd never falls back to false, since a banner that fails to refresh keeps its
    // old picture.
    Load(AdFormat::Banner, unit);
    _banner->HasAd |= IsReady(unit);
    PayForBanner(unit);
}

void LocalAdMediation::PayForBanner(const std::string& unit) {
    // An ad that loads while the banner is hidden stays in `_ready` until ShowBanner comes here.
    // Taking it out is what prevents a second payment when the banner is hidden and shown again.
    if (_banner->IsShown() && IsReady(unit)) {
        ++_impressions[AdFormat::Banner];
        AnswerLater(Telling(_callbacks[AdFormat::Banner].RevenuePaid, _ready.extract(unit).mapped()));
    }
}

void LocalAdMediation::ShowBanner(const std::string& unit) {
    if (_banner) {
        _banner->SetShown(true);
        PayForBanner(unit);
    }
}

void LocalAdMediation::HideBanner(const std::string& /*unit*/) {
    if (_banner) {
        _banner->SetShown(false);
    }
}

float LocalAdMediation::AdaptiveBannerHeight() const {
    return PlaceholderBanner::Height / UnitsPerPoint;
}

float LocalAdMediation::ScreenDensity() const {
    return AdCanvasScale() * UnitsPerPoint;
}

bool LocalAdMediation::IsTablet() const {
    // The shorter side decides. A screen of 1500x2668 has a scale of 2 and a density of 4, so it
    // is 375 points wide and a phone; 1536x2048 comes to about 500 points and is a tablet.
    const Vec2 points = Vec2(Screen::Instance().Size) / ScreenDensity();
    return std::min(points.x, points.y) >= NarrowestTabletPoints;
}

void LocalAdMediation::ShowDebugger() {
    std::vector<std::string> lines{
        "Network: placeholder ads of this machine",
        fmt::format("Initialised: {}", _initialized),
        fmt::format("User id: {}", _userId),
        fmt::format("Consent: {}", _consent ? fmt::to_string(*_consent) : "not asked"),
        fmt::format("Bids received: {}\n", _bids),
    };
    for (const AdFormat format : {AdFormat::Banner, AdFormat::Interstitial, AdFormat::Rewarded}) {
        const std::string name = Offers[static_cast<int>(format)].FormatName;
        // `_ready` is keyed by unit, so the format has to be recognised by the name inside the ad.
        const bool ready = std::ranges::any_of(_ready, [&](const auto& each) { return each.second.Format == name; });
        lines.push_back(fmt::format("{}: {} shown, {} waiting", name, _impressions[format], ready ? "one" : "none"));
    }
    OpenAdDebugger(lines);
}

void LocalAdMediation::ShowConsentFlow(std::function<void(Status)> onCompleted) {
    if (!_initialized) {
        AnswerLater(Telling(std::move(onCompleted), Status(Failure{"The mediation service has not been started"})));
        return;
    }
    // Closing the form without an answer completes the flow successfully too, and leaves
    // `_consent` as it was.
    OpenConsentForm([this](bool agreed) {
        _consent = agreed;
    }).Closed.ConnectForever(Telling(std::move(onCompleted), Status()));
}

}  // namespace Velloran
