#pragma once

#include <optional>

#include "platform/SocialNetwork.h"

namespace Velloran {

/// Feeds the social network's service, which its creation starts, and follows the link that the game was installed
/// from. Owned by `EventTrackSystem`. Main thread only.
class FacebookQuill {
public:
    FacebookQuill() { Init(); }

    /// In US dollars. Dropped until the service is up.
    void LogPurchase(double value);

private:
    static void Init();
    static void InitCallback();
    static void FBInit();
    static void OnHideQuill(bool isGameShown);
    static void OnDeferredLink(const std::optional<DeferredLink>& link);
};

}  // namespace Velloran
