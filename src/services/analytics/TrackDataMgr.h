#pragma once

#include <string>

#include "app/Singleton.h"
#include "platform/EventValues.h"

namespace Velloran {

/// The bridge to our own event service.
class TrackDataMgr : public QSingleton<TrackDataMgr> {
public:
    // TODO: talk to the service.
    void Init() {}
    void Start() {}
    void PushEvent(const std::string& /*eventName*/, const EventValues& /*properties*/) {}
    void EnableLog(bool /*value*/) {}
};

}  // namespace Velloran
