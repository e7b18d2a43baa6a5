#pragma once

#include <string>

#include "engine/core/Registry.h"

namespace Velloran {

/// The in-app bidding service. The mediation service asks it for bids; the game only sets it up. Provided in the
/// registry. Main thread only.
class InAppBidding {
public:
    static InAppBidding& Instance() { return Registry::Get<InAppBidding>(); }
    virtual ~InAppBidding() = default;

    virtual void EnableVerboseLogging() = 0;
    /// The game's page in the store, by which bidders know it.
    virtual void SetStoreUrl(const std::string& url) = 0;
    virtual std::string Version() const = 0;
};

}  // namespace Velloran
