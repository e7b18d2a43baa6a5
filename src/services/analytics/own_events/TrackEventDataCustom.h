#pragma once

#include <string>

#include "services/analytics/own_events/AnalysisCustom.h"

namespace Velloran {

/// Sets our own event service up with its app id and upload settings. Owned by `TrackDataMgr`. Main thread only.
class TrackEventDataCustom {
public:
    /// Does nothing without a valid app id, or a second time.
    void Init(const std::string& userId);
    void Start();

    void PushEvent(const std::string& eventName, const EventValues& properties) {
        AnalysisCustom::PushEvent(eventName, properties);
    }
    void PushAttribution(const EventValues& properties) { AnalysisCustom::PushAttribution(properties); }
    void Flush() { AnalysisCustom::Flush(); }
    void EnableLog(bool value) { AnalysisCustom::EnableLog(value); }
    std::string GetVersion() const { return AnalysisCustom::GetVersion(); }

private:
    bool _isInit = false;
};

}  // namespace Velloran
