#pragma once

#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Registry.h"
#include "engine/core/Result.h"

namespace Velloran {

struct BidRequest {
    enum class Kind { Banner, Interstitial, Video };

    Kind Type = Kind::Banner;
    std::string Slot;
    /// In density-independent pixels. An interstitial has none.
    Vec2i Size{0, 0};
};

/// The bid, in a form that only the mediation service reads; or why there is none.
using BidAnswer = Result<std::string>;

/// The header-bidding service, whose bids take part in the mediation service's choice of an ad. Provided in the
/// registry. Call it on the main thread; it answers on any.
class HeaderBidding {
public:
    static HeaderBidding& Instance() { return Registry::Get<HeaderBidding>(); }
    virtual ~HeaderBidding() = default;

    virtual void Initialize(const std::string& appId) = 0;
    /// Declares that the bids go to the mediation service.
    virtual void UseMediationAsAdNetwork() = 0;
    virtual void EnableLogging(bool enable) = 0;
    virtual void RequestBid(const BidRequest& request, std::function<void(BidAnswer)> onAnswer) = 0;
};

}  // namespace Velloran
