#pragma once

#include <string>

#include "platform/EventValues.h"

namespace Velloran {

class TrackerAppsFlyer;

/// Feeds the product analytics service. Owned by `EventTrackSystem`. Main thread only.
class TrackerThinking {
public:
    /// Also starts the attribution service, which is to know the player by this service's id.
    void Init(const std::string& host, const std::string& appId, TrackerAppsFlyer& trackerAppsFlyer);
    void SendEvent(const std::string& eventName, const EventValues& eventValues);
    void SendEventImmediately(const std::string& eventName, const EventValues& eventValues);
    /// Notes where the installation came from.
    void ReceiveAfData(const EventValues& data);
};

}  // namespace Velloran
