#pragma once

#include <string>

#include "platform/EventValues.h"

namespace Velloran {

class TrackerAppsFlyer;

/// Feeds the product analytics service.
class TrackerThinking {
public:
    // TODO: talk to the service.
    void Init(const std::string& /*host*/, const std::string& /*appId*/, TrackerAppsFlyer& /*appsFlyer*/) {}
    void SendEvent(const std::string& /*eventName*/, const EventValues& /*eventValues*/) {}
    void SendEventImmediately(const std::string& /*eventName*/, const EventValues& /*eventValues*/) {}
};

}  // namespace Velloran
