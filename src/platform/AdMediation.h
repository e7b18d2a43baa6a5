#pragma once

#include <functional>
#include <string>

#include "platform/AdInfo.h"
#include "platform/HeaderBidding.h"

namespace Velloran {

enum class AdFormat { Banner, Interstitial, Rewarded };

/// Which rules of consent hold where the player is.
enum class ConsentGeography { Unknown, Gdpr, Other };

/// What becomes of the ads of one format. Any of these may be empty.
struct AdCallbacks {
    using OnAd = std::function<void(AdInfo)>;
    using OnFailure = std::function<void(Failure)>;

    OnAd Loaded;
    OnFailure LoadFailed;
    OnAd Displayed;
    OnFailure DisplayFailed;
    OnAd Clicked;
    /// Comes before `Hidden`, or not at all.
    OnAd RewardReceived;
    OnAd Hidden;
    OnAd RevenuePaid;
};

/// The ad mediation service, which finds ads and shows them over the game. Provided in the registry. Call it on the
/// main thread; it answers on any.
class AdMediation {
public:
    static AdMediation& Instance() { return Registry::Get<AdMediation>(); }
    virtual ~AdMediation() = default;

    virtual void SetUserId(const std::string& id) = 0;
    virtual void Initialize(const std::string& key, std::function<void(ConsentGeography)> onInitialized) = 0;
    virtual void SetCallbacks(AdFormat format, AdCallbacks callbacks) = 0;
    /// For the unit's next load.
    virtual void SetLocalExtraParameter(const std::string& unit, const std::string& key, const BidAnswer& value) = 0;

    // Full-screen ads. Each load is good for one show.

    virtual void Load(AdFormat format, const std::string& unit) = 0;
    virtual bool IsReady(const std::string& unit) const = 0;
    virtual void Show(AdFormat format, const std::string& unit) = 0;

    // The banner, at the bottom centre. Once created it loads and refreshes by itself; it starts hidden.

    virtual void CreateBanner(const std::string& unit, Color background) = 0;
    virtual void ShowBanner(const std::string& unit) = 0;
    virtual void HideBanner(const std::string& unit) = 0;
    /// Of a banner as wide as the screen, in density-independent pixels.
    virtual float AdaptiveBannerHeight() const = 0;
    /// Screen pixels to a density-independent one.
    virtual float ScreenDensity() const = 0;
    virtual bool IsTablet() const = 0;

    virtual void ShowDebugger() = 0;
    /// Asks a player who has answered before for their consent again.
    virtual void ShowConsentFlow(std::function<void(Status)> onCompleted) = 0;
};

}  // namespace Velloran
