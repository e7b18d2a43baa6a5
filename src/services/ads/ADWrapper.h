#pragma once

#include <functional>
#include <string>

#include "engine/async/Waits.h"

namespace Velloran {

class KeyModel;

/// Gets the banner's height in screen pixels, each time the banner is shown.
using BannerCallback = std::function<void(float)>;

/// Base of the drivers of an ad service, and the stand-by that needs none: its ads are always ready and succeed after a
/// frame. `from` is the placement. Owned by `AdSystem`. Main thread only.
class ADWrapper {
public:
    virtual ~ADWrapper() = default;

    virtual void Init(const KeyModel& /*keys*/) {}
    virtual void ShowBanner(const BannerCallback& /*callback*/) {}
    virtual void HideBanner() {}
    virtual bool HasInterstitial() const { return true; }
    virtual bool HasRewarded() const { return true; }
    /// Gives whether the ad was shown and closed.
    virtual Task<bool> ShowInterstitial(const std::string& /*from*/) { return SucceedNextFrame(); }
    /// Gives whether the reward was earned.
    virtual Task<bool> ShowRewarded(const std::string& /*from*/) { return SucceedNextFrame(); }
    virtual void ShowDebugger() {}
    /// Every frame.
    virtual void OnUpdate() {}

private:
    static Task<bool> SucceedNextFrame() {
        co_await NextFrame();
        co_return true;
    }
};

}  // namespace Velloran
