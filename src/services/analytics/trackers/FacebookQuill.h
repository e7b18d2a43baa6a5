#pragma once

namespace Velloran {

/// Feeds the social network's service, which its creation starts.
class FacebookQuill {
public:
    // TODO: talk to the service.
    void LogPurchase(double /*value*/) {}
};

}  // namespace Velloran
