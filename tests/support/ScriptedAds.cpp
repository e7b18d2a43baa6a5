/*
 * Puts a test's AdScript between the game and the local ad services. Both classes derive from a
 * local service, write what the game asks into the script, and let the script's settings override
 * the outcome; otherwise the base class decides. They read the script at each call, so a test can
 * change it while the game runs.
 */
#include "support/ScriptedAds.h"

#include <gtest/gtest.h>

#include "engine/async/MainThread.h"
#include "platform/desktop/ads/LocalAdMediation.h"
#include "platform/desktop/ads/LocalBidding.h"

namespace Velloran {
namespace {

class ScriptedMediation : public LocalAdMediation {
public:
    explicit ScriptedMediation(AdScript& script) : _script(script) {}

    void Initialize(const std::string& key, std::function<void(ConsentGeography)> onInitialized) override {
        // While offline the callback is dropped uncalled, so the game is not told that
        // initialization finished.
        if (_script.Online) {
            LocalAdMediation::Initialize(key, std::move(onInitialized));
        }
    }

    void SetLocalExtraParameter(const std::string& unit, const std::string& key, const BidAnswer& value) override {
        EXPECT_TRUE(MainThread::IsCurrent());
        _script.ExtraParameters.push_back(key);
        LocalAdMediation::SetLocalExtraParameter(unit, key, value);
    }

private:
    std::optional<AdInfo> FindAd(AdFormat format, const std::string& unit) override {
        // Counted before the outcome is known, so failed loads are included.
        ++_script.Loads[format];
        std::optional<AdInfo> ad = LocalAdMediation::FindAd(format, unit);
        // Checks with contains first, because indexing would insert an entry for a format that the
        // test left alone.
        if (ad && _script.Revenue.contains(format)) {
            ad->Revenue = _script.Revenue[format];
        }
        return _script.FailsToLoad.contains(format) ? std::nullopt : ad;
    }

    bool CanDisplay(AdFormat format) override { return !_script.FailsToDisplay.contains(format); }

    AdScript& _script;
};

class ScriptedBidding : public LocalHeaderBidding {
public:
    explicit ScriptedBidding(AdScript& script) : _script(script) {}

private:
    BidAnswer Decide(const BidRequest& request) override {
        // Recorded first, so refused requests are listed too.
        _script.Bids.push_back(request);
        return _script.FailsToBid ? Failure{"no bid"} : LocalHeaderBidding::Decide(request);
    }

    AdScript& _script;
};

}  // namespace

void AdScript::Provide() {
    // Both objects keep a reference to this script, so it must outlive them and stay at its
    // address.
    Registry::Provide<AdMediation>(std::make_shared<ScriptedMediation>(*this));
    Registry::Provide<HeaderBidding>(std::make_shared<ScriptedBidding>(*this));
}

}  // namespace Velloran
