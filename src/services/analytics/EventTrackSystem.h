#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/BaseSystem.h"
#include "app/Singleton.h"
#include "services/analytics/EventFormat.h"

namespace Velloran {

class FacebookQuill;
class TrackerAppsFlyer;
class TrackerFirebase;
class TrackerThinking;

struct TrackedEvent {
    std::string Name;
    EventValues Values;
    /// The destinations, for an event that named them.
    std::optional<EventTrackPlatform> Platform;
};

/// For those who watch the analytics, so that the analytics need not know them. Main thread only.
struct EventJournal : QSingleton<EventJournal> {
    /// Every event that is handed to `EventTrackSystem` once it is set up.
    Signal<const TrackedEvent&> Tracked;
    /// A row for the debug overlay's event log: title, text and the number of lines.
    Signal<const std::string&, const std::string&, int> DebugRow;
    /// The same for its attribution log.
    Signal<const std::string&, const std::string&, int> AddAFText;
};

/// Owns the trackers and fans each event out to them, in the form that each takes. Owned by `MainBus`; the game sends
/// through `EventTracker`. Main thread only.
class EventTrackSystem : public BaseSystem {
public:
    EventTrackSystem();
    ~EventTrackSystem() override;

    Task<> AsyncInit() override;

    /// The standard route, to every service but the social network's. `firebaseOnly` also leaves out attribution and
    /// product analytics; `immediately` has the latter upload at once.
    void SendTrackEvent(const std::string& eventName, const EventValues& values = {}, bool firebaseOnly = false,
                        bool immediately = false);
    /// To the named services. In debug mode it is only shown.
    void SendTrackEvent(EventTrackPlatform platform, const std::string& eventName, const EventValues& values = {});

    /// Starts the social network's tracker a few seconds from now.
    void InitFacebook();
    /// Null until then.
    FacebookQuill* GetFacebookInstance() const { return _facebook.get(); }
    void DebugFcmDeepLink(const std::string& json);

private:
    Task<> SetUp();
    void SendToFirebase(const std::string& eventName, const EventValues& values);
    void ReportPurchase(const EventValue& amount);

    Handle<TrackerAppsFlyer> _trackerAppsFlyer;
    std::unique_ptr<TrackerThinking> _trackerThinking;
    std::unique_ptr<TrackerFirebase> _trackerFirebase;
    std::unique_ptr<FacebookQuill> _facebook;
    bool _delivering = false;
};

}  // namespace Velloran
