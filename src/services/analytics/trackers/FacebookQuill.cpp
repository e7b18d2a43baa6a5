/*
 * Starts the social network's service, then activates the app and asks for the deferred link.
 * Control runs through callbacks moved to the main thread: the start leads to InitCallback, which
 * goes on to FBInit if the service is up, and the link arrives in OnDeferredLink. A link with a
 * target is handed to the deep-link model and recorded as user data.
 */
#include "services/analytics/trackers/FacebookQuill.h"

#include "app/links/ModelDeepLink.h"
#include "app/util/UtilQuill.h"
#include "app/util/ValueText.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "services/analytics/EventTracker.h"

namespace Velloran {

void FacebookQuill::Init() {
    SocialNetwork& service = SocialNetwork::Instance();
    Log::Warning("Social network initialised: {}", BoolText(service.IsInitialized()));
    if (!service.IsInitialized()) {
        service.Init(UtilQuill::GetMainThreadHandle(&InitCallback), UtilQuill::GetMainThreadHandle(&OnHideQuill));
    }
    Log::Info("Launch URL: {}", Application::Instance().LaunchUrl);
}

void FacebookQuill::InitCallback() {
    // The callback brings no result, so the service itself is asked whether the start worked.
    if (SocialNetwork::Instance().IsInitialized()) {
        FBInit();
    } else {
        Log::Info("Failed to Initialize the Facebook SDK");
    }
}

void FacebookQuill::FBInit() {
    SocialNetwork::Instance().ActivateApp();
    SocialNetwork::Instance().FetchDeferredLink(UtilQuill::GetMainThreadHandle(&OnDeferredLink));
}

void FacebookQuill::OnHideQuill(bool isGameShown) {
    // A scale of 0 stops game time while the game is hidden, and 1 sets it running again.
    Time::SetTimeScale(isGameShown ? 1 : 0);
}

void FacebookQuill::OnDeferredLink(const std::optional<DeferredLink>& link) {
    if (!link) {
        Log::Warning("The request for a deferred link got no answer");
        return;
    }
    Log::Warning(R"(Deferred link: target "{}", URL "{}", referrer "{}", extras "{}")", link->TargetUrl, link->Url,
                 link->Referrer, link->Extras);
    // An answer can come without a target, and then there is nothing to open or record.
    if (link->TargetUrl.empty()) {
        return;
    }
    // Handle takes no argument, so the link has to be handed over first.
    ModelDeepLink::Instance().ReceivedUrl(link->TargetUrl);
    ModelDeepLink::Instance().Handle();
    EventTracker::RecordUserData("deeplink", link->TargetUrl);
}

void FacebookQuill::LogPurchase(double value) {
    if (SocialNetwork& service = SocialNetwork::Instance(); service.IsInitialized()) {
        service.LogPurchase(value, "USD");
    }
}

}  // namespace Velloran
