#pragma once

#include <map>
#include <optional>
#include <set>

#include "platform/AdMediation.h"
#include "platform/desktop/ads/PlaceholderAds.h"

namespace Velloran {

/// Serves the game's own placeholder ads and reports a nominal revenue for them; nothing leaves the machine. What the
/// player does is reported on the main thread; the set-up, loads and revenue are reported from another.
class LocalAdMediation : public AdMediation {
public:
    void SetUserId(const std::string& id) override { _userId = id; }
    void Initialize(const std::string& key, std::function<void(ConsentGeography)> onInitialized) override;
    void SetCallbacks(AdFormat format, AdCallbacks callbacks) override { _callbacks[format] = std::move(callbacks); }
    void SetLocalExtraParameter(const std::string& unit, const std::string& key, const BidAnswer& value) override;

    void Load(AdFormat format, const std::string& unit) override;
    bool IsReady(const std::string& unit) const override { return _ready.contains(unit); }
    void Show(AdFormat format, const std::string& unit) override { Present(format, unit); }

    void CreateBanner(const std::string& unit, Color background) override;
    void ShowBanner(const std::string& unit) override;
    void HideBanner(const std::string& unit) override;
    float AdaptiveBannerHeight() const override;
    float ScreenDensity() const override;
    bool IsTablet() const override;

    void ShowDebugger() override;
    void ShowConsentFlow(std::function<void(Status)> onCompleted) override;

protected:
    /// The ad that a load finds, if any.
    virtual std::optional<AdInfo> FindAd(AdFormat format, const std::string& unit);
    virtual bool CanDisplay(AdFormat /*format*/) { return true; }

private:
    Task<> Present(AdFormat format, std::string unit);
    void LoadBanner(const std::string& unit);
    /// A banner earns once, when it is first seen.
    void PayForBanner(const std::string& unit);

    bool _initialized = false;
    std::string _userId;
    std::optional<bool> _consent;
    std::map<AdFormat, AdCallbacks> _callbacks;
    /// By unit: the ads that are loaded and have not been seen yet.
    std::map<std::string, AdInfo> _ready;
    std::map<AdFormat, int> _impressions;
    int _bids = 0;
    Handle<PlaceholderBanner> _banner;
};

}  // namespace Velloran
