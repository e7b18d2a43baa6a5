#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Registry.h"

namespace Velloran {

/// The link in the advertisement that the player installed the game from.
struct DeferredLink {
    /// Empty when there was no such link.
    std::string TargetUrl;
    std::string Url;
    std::string Referrer;
    std::string Extras;
};

/// The social network's service. Provided in the registry. Call it on the main thread; it answers on any.
class SocialNetwork {
public:
    static SocialNetwork& Instance() { return Registry::Get<SocialNetwork>(); }
    virtual ~SocialNetwork() = default;

    virtual bool IsInitialized() const = 0;
    /// `onDone` is called whether or not it worked; `onHide` whenever a screen of the service covers or frees the game.
    virtual void Init(std::function<void()> onDone, std::function<void(bool isGameShown)> onHide) = 0;
    virtual void ActivateApp() = 0;
    virtual void FetchDeferredLink(std::function<void(const std::optional<DeferredLink>&)> onAnswer) = 0;
    virtual void LogPurchase(double amount, const std::string& currency) = 0;
};

}  // namespace Velloran
