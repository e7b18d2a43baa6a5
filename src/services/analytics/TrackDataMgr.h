#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "app/Singleton.h"
#include "services/analytics/own_events/TrackEventDataCustom.h"

namespace Velloran {

/// The bridge to our own event service. It also reads the event channel, by which the home configuration chooses
/// between that service, the attribution service, both and neither. Main thread only.
class TrackDataMgr : public QSingleton<TrackDataMgr> {
public:
    /// With the attribution service's id.
    void Init();
    void Init(const std::string& userId);
    /// Starts the uploads if the channel asks for them. The first event does so too, and a second start is harmless.
    void Start();

    void PushEvent(const std::string& eventName, const EventValues& properties);
    void PushAttribution(const EventValues& properties);
    void Flush();
    void EnableLog(bool value);

    /// Read anew each time, so that a refreshed configuration counts at once.
    static int GetEventChannel();
    static bool IsNeedAppsflyer();
    static bool IsNeedCustomUpload();
    /// Marks an event for the attribution service when our own service gets it as well.
    static EventTexts HandleAppsflyerData(EventTexts data);
    /// Hands over the install conversion, given parsed and as it came, once in the life of the installation.
    void HandleQuenbyConversionData(const nlohmann::json& conversion, const std::string& conversionData);

    // For the debug page.

    std::string GetVersion() const { return _eventDataSelf.GetVersion(); }
    std::string GetRunState() const;

private:
    TrackEventDataCustom _eventDataSelf;
    bool _isInit = false;
    bool _isStart = false;
};

}  // namespace Velloran
