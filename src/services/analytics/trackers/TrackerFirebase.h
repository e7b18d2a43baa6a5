#pragma once

#include <string>

#include "platform/EventValues.h"

namespace Velloran {

/// Feeds the general analytics service and registers for its push messages.
class TrackerFirebase {
public:
    // TODO: start the service, complete `MainBus::FirebaseReady`, and pass push messages on to `PushMessages`.
    void Init() {}
    void LogEvent(const std::string& /*name*/, const EventValues& /*parameters*/) {}
};

}  // namespace Velloran
