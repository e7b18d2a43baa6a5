/*
 * Gives its answers about initialization and the deferred link by way of AnswerLater, and records
 * purchases in the outbox.
 */
#include "platform/desktop/analytics/LocalSocialNetwork.h"

#include "engine/core/Deployment.h"
#include "platform/desktop/LocalAnswers.h"

namespace Velloran {

void LocalSocialNetwork::Init(std::function<void()> onDone, std::function<void(bool isGameShown)> /*onHide*/) {
    AnswerLater([this, onDone = std::move(onDone)] {
        // Set before onDone runs, so a callback that asks IsInitialized gets true.
        _initialized = true;
        onDone();
    });
}

void LocalSocialNetwork::FetchDeferredLink(std::function<void(const std::optional<DeferredLink>&)> onAnswer) {
    const std::string target = Deployment::Instance().Text("deferred_link");
    // The handler is given a link object even when the setting is empty, not an empty optional.
    AnswerLater(std::bind_front(std::move(onAnswer), DeferredLink{.TargetUrl = target, .Url = target}));
}

void LocalSocialNetwork::LogPurchase(double amount, const std::string& currency) {
    _outbox.Append("purchase", {{"amount", amount}, {"currency", currency}});
}

}  // namespace Velloran
