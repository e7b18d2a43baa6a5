#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/AdMediation.h"

namespace Velloran {

/// How the local ad services behave in a test, and what they were asked. The ads are the placeholders that a player
/// sees, on the roots "PlaceholderAd" (with "Close" and "Continue") and "PlaceholderBanner" (with "Strip").
struct AdScript {
    /// Off, the mediation service never finishes starting: no ad loads or shows, and none gets in a test's way. Set it
    /// before the game starts.
    bool Online = false;
    std::set<AdFormat> FailsToLoad;
    std::set<AdFormat> FailsToDisplay;
    bool FailsToBid = false;
    /// In US dollars, in place of the nominal amounts.
    std::map<AdFormat, double> Revenue;

    std::vector<BidRequest> Bids;
    /// The keys under which bid answers were passed on.
    std::vector<std::string> ExtraParameters;
    std::map<AdFormat, int> Loads;

    /// Puts services that follow this script into the registry.
    void Provide();
};

}  // namespace Velloran
