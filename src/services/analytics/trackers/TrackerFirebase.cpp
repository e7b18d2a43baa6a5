/*
 * Brings up the general analytics service and drops events until it is known to be available. Init
 * reaches FinishSetUp by one of three ways: at once in a development build, at once when the
 * dependency check cannot start, or later from the check's callback. FinishSetUp then publishes
 * the outcome and starts the remote configuration.
 */
#include "services/analytics/trackers/TrackerFirebase.h"

#include "app/MainBus.h"
#include "app/state/AppModel.h"
#include "app/util/DebugLogger.h"
#include "app/util/UtilQuill.h"
#include "engine/async/Waits.h"
#include "engine/core/Log.h"
#include "platform/GeneralAnalytics.h"
#include "platform/PushMessaging.h"
#include "services/analytics/PushMessages.h"
#include "services/remote/RemoteConfigManager.h"

namespace Velloran {
namespace {

constexpr char LogTag[] = "Firebase";
constexpr int PushDelayMilliseconds = 3000;

}  // namespace

void TrackerFirebase::Init() {
    Log::Warning("TrackerFirebase Init");
    if (AppModel::IsDevelopmentBuild()) {
        FinishSetUp(false);
        return;
    }
    const Status started = GeneralAnalytics::Instance().CheckAndFixDependencies(
        UtilQuill::GetMainThreadHandle([this](bool available) { OnDependenciesChecked(available); }));
    if (!started) {
        DebugLogger::LogError(started.Error(), LogTag);
        // Ends the setup as unusable, so that those waiting for FirebaseReady get an answer here
        // too.
        FinishSetUp(false);
    }
}

void TrackerFirebase::OnDependenciesChecked(bool available) {
    if (!available) {
        DebugLogger::LogError("No Google Play Service found!", LogTag);
    }
    FinishSetUp(available);
}

void TrackerFirebase::FinishSetUp(bool usable) {
    // Set before FirebaseReady completes, so that a waiter that logs an event straight away is not
    // turned down.
    _init = usable;
    MainBus::Instance().FirebaseReady.Complete(usable);
    if (usable) {
        // Not awaited, so the three-second delay in RegisterForPush does not hold up the remote
        // configuration below.
        RegisterForPush();
    }
    RemoteConfigManager::Instance().InitFireBaseRemoteConfig();
}

Task<> TrackerFirebase::RegisterForPush() {
    co_await Delay(PushDelayMilliseconds);
    if (!PushMessaging::Instance().Register(PushMessages::OnTokenReceived, PushMessages::OnMessageReceived)) {
        DebugLogger::LogError("Init Failed", "FCM");
    }
}

void TrackerFirebase::LogEvent(const std::string& name, const EventValues& parameters) {
    if (_init) {
        GeneralAnalytics::Instance().LogEvent(name, parameters);
    }
}

}  // namespace Velloran
