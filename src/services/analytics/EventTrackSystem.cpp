/*
 * Owns the trackers and spreads each event over them, converting the values to the form each one
 * takes. Setup must finish before anything is delivered, and events sent earlier are dropped, not
 * queued. There are two routes: the standard one reaches the usual destinations, and the other
 * follows the platform flags. Both announce the event in the journal first and end at
 * `TrackDataMgr`, if not stopped before. The Facebook tracker is created separately and later, so
 * it may be missing while the others work.
 */
#include "services/analytics/EventTrackSystem.h"

#include "app/MainBus.h"
#include "app/links/ModelDeepLink.h"
#include "app/state/AppModel.h"
#include "app/state/KeyModel.h"
#include "app/timing/TimeMgr.h"
#include "app/util/DebugLogger.h"
#include "engine/core/Log.h"
#include "services/analytics/TrackDataMgr.h"
#include "services/analytics/trackers/FacebookQuill.h"
#include "services/analytics/trackers/TrackerAppsFlyer.h"
#include "services/analytics/trackers/TrackerFirebase.h"
#include "services/analytics/trackers/TrackerThinking.h"

namespace Velloran {
namespace {

constexpr float FacebookDelaySeconds = 3;
constexpr char LogTag[] = "Tracker";

void ShowForDebugging(const std::string& title, const std::string& eventName, const EventValues& values) {
    const std::string text = EventFormat::ToDebugText(values);
    DebugLogger::LogAnyWay(eventName + "\n" + text, LogTag);
    EventJournal::Instance().DebugRow.Emit(title, text, static_cast<int>(values.size()));
}

}  // namespace

EventTrackSystem::EventTrackSystem() = default;
EventTrackSystem::~EventTrackSystem() = default;

Task<> EventTrackSystem::AsyncInit() {
    return Task<>::Deferred([this] { return SetUp(); });
}

Task<> EventTrackSystem::SetUp() {
    const KeyModel& keys = MainBus::Get<KeyModel>();
    _trackerAppsFlyer = Scene::Instance().CreateRoot("AppsFlyer").Add<TrackerAppsFlyer>();
    _trackerThinking = std::make_unique<TrackerThinking>();
    // AppsFlyer and Thinking each receive a reference to the other, so both objects must exist
    // before either is set up.
    _trackerAppsFlyer->PreInit(keys.AppsFlyerDevKey(), AppModel::AppStoreID(), false, *_trackerThinking);
    _trackerThinking->Init(keys.ThinkingHost(), keys.ThinkingAppId(), *_trackerAppsFlyer);
    _trackerFirebase = std::make_unique<TrackerFirebase>();
    _trackerFirebase->Init();
    // Opened only once all three trackers exist, because the send methods use them without a null
    // check.
    _delivering = true;
    TrackDataMgr::Instance().Init();
    co_return;
}

void EventTrackSystem::SendTrackEvent(const std::string& eventName, const EventValues& values, bool firebaseOnly,
                                      bool immediately) {
    if (!_delivering) {
        return;
    }
    EventJournal::Instance().Tracked.Emit({eventName, values});
    // An immediate event is shown even outside debug mode.
    if (immediately || AppModel::DebugMode()) {
        ShowForDebugging(eventName, eventName, values);
    }
    // Exactly one of the two Firebase calls runs: here, ahead of the other trackers, for an event
    // with values, and after them for one without.
    if (!values.empty()) {
        SendToFirebase(eventName, values);
    }
    if (!firebaseOnly) {
        _trackerAppsFlyer->SendEvent(eventName, EventFormat::ToTexts(values));
        if (immediately) {
            _trackerThinking->SendEventImmediately(eventName, EventFormat::ToObjects(values));
        } else {
            _trackerThinking->SendEvent(eventName, EventFormat::ToObjects(values));
        }
    }
    if (values.empty()) {
        SendToFirebase(eventName, values);
    }
    // Not bound to `firebaseOnly`, so such events arrive here as well.
    TrackDataMgr::Instance().PushEvent(eventName, values);
}

void EventTrackSystem::SendTrackEvent(EventTrackPlatform platform, const std::string& eventName,
                                      const EventValues& values) {
    if (!_delivering) {
        return;
    }
    EventJournal::Instance().Tracked.Emit({eventName, values, platform});
    if (AppModel::DebugMode()) {
        ShowForDebugging("[" + ToString(platform) + "]" + eventName, eventName, values);
        // In debug mode this route ends after showing the event, and no tracker receives it. The
        // standard route shows it and still delivers.
        return;
    }
    if (HasFlag(platform, EventTrackPlatform::Thinking)) {
        _trackerThinking->SendEvent(eventName, EventFormat::ToObjects(values));
    }
    if (HasFlag(platform, EventTrackPlatform::Firebase)) {
        SendToFirebase(eventName, values);
    }
    if (HasFlag(platform, EventTrackPlatform::AppsFlyer)) {
        _trackerAppsFlyer->SendEvent(eventName, EventFormat::ToTexts(values));
    }
    // `_facebook` is null until its delayed creation has run, and `front` needs a list that is not
    // empty.
    if (HasFlag(platform, EventTrackPlatform::Facebook) && _facebook && !values.empty()) {
        ReportPurchase(values.front().second);
    }
    if (HasFlag(platform, EventTrackPlatform::QuenbyEvent)) {
        TrackDataMgr::Instance().PushEvent(eventName, values);
    }
}

void EventTrackSystem::SendToFirebase(const std::string& eventName, const EventValues& values) {
    // A failure in Firebase is logged and ends here, so that the destinations after it still get
    // the event.
    try {
        _trackerFirebase->LogEvent(eventName, EventFormat::ToParameters(values));
    } catch (const std::exception& exception) {
        DebugLogger::Log(exception.what(), LogTag);
    }
}

// Only a double or a float is reported. Any other kind, such as a text or an integer, is passed
// over silently.
void EventTrackSystem::ReportPurchase(const EventValue& amount) {
    if (const auto* wide = std::get_if<double>(&amount)) {
        _facebook->LogPurchase(*wide);
    } else if (const auto* single = std::get_if<float>(&amount)) {
        _facebook->LogPurchase(*single);
    }
}

void EventTrackSystem::InitFacebook() {
    Log::Warning("InitFacebook");
    // Until the delay has passed, purchases find no tracker. The callback captures `this`, so the
    // system must still exist when it runs.
    TimeMgr::Instance().RunTime(FacebookDelaySeconds, [this] {
        Log::Warning(" run time InitFacebook");
        _facebook = std::make_unique<FacebookQuill>();
    });
}

void EventTrackSystem::DebugFcmDeepLink(const std::string& json) {
    ModelDeepLink::Instance().DebugDeepLink(json);
}

}  // namespace Velloran
