#pragma once

#include <atomic>

#include "platform/SocialNetwork.h"
#include "platform/desktop/analytics/Outbox.h"

namespace Velloran {

/// Writes to the outbox "social", and has no screen of its own. The setting "deferred_link" is the target of its
/// deferred link, in every run.
class LocalSocialNetwork : public SocialNetwork {
public:
    bool IsInitialized() const override { return _initialized; }
    void Init(std::function<void()> onDone, std::function<void(bool isGameShown)> onHide) override;
    void ActivateApp() override { _outbox.Append("$activate_app"); }
    void FetchDeferredLink(std::function<void(const std::optional<DeferredLink>&)> onAnswer) override;
    void LogPurchase(double amount, const std::string& currency) override;

private:
    Outbox _outbox{"social"};
    std::atomic<bool> _initialized = false;
};

}  // namespace Velloran
