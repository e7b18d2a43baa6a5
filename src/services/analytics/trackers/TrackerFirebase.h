#pragma once

#include <string>

#include "engine/async/Task.h"
#include "platform/EventValues.h"

namespace Velloran {

/// Feeds the general analytics service and registers for its push messages. Owned by `EventTrackSystem`. Main thread
/// only.
class TrackerFirebase {
public:
    /// Whatever the outcome, this leads to `MainBus::FirebaseReady` and to the start of the remote flags, once.
    void Init();
    /// Dropped unless the service has turned out to be available.
    void LogEvent(const std::string& name, const EventValues& parameters = {});

private:
    void OnDependenciesChecked(bool available);
    void FinishSetUp(bool usable);
    static Task<> RegisterForPush();

    bool _init = false;
};

}  // namespace Velloran
