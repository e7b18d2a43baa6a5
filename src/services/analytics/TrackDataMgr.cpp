/*
 * Decides by the bits of the event channel whether our own event service takes part, and passes
 * events and the install conversion on to `_eventDataSelf`. `Init` must come first, since events,
 * attribution and flushes are dropped before it. An event that passes the channel check also
 * starts the uploads if nothing has yet. The channel is read at each decision, so one event may be
 * taken and the next one not.
 */
#include "services/analytics/TrackDataMgr.h"

#include <cmath>

#include "app/state/AppModel.h"
#include "app/state/CacheMgr.h"
#include "app/util/UtilQuill.h"
#include "app/util/ValueText.h"
#include "engine/core/Log.h"
#include "platform/Attribution.h"
#include "services/analytics/EventFormat.h"

namespace Velloran {
namespace {

constexpr int AttributionBit = 1;
constexpr int OwnServiceBit = 2;
// Both bits give 3, so by default both services are used; 1 means attribution only, 2 our own
// service only and 0 neither.
constexpr int DefaultChannel = AttributionBit | OwnServiceBit;

// Renames the attribution service's keys to those that `AnalysisCustom::PushAttribution` looks up,
// and keeps the unparsed text under `other`.
EventValues MakeAttributionRecord(const nlohmann::json& conversion, const std::string& conversionData) {
    EventValues record = EventFormat::Pick(conversion, {{"mediaSource", "media_source"}, {"campaign", "campaign"}});
    record.emplace_back("other", conversionData);
    std::ranges::move(
        EventFormat::Pick(conversion, {{"adGroup", "af_adset"}, {"adName", "af_ad"}, {"conversion", "af_status"}}),
        std::back_inserter(record));
    // Keeps the `conversion` key in the record, and so in its JSON, when the service gave no
    // status.
    if (!conversion.contains("af_status")) {
        record.emplace_back("conversion", "");
    }
    return record;
}

}  // namespace

void TrackDataMgr::Init() {
    Init(Attribution::Instance().AttributionId());
    EnableLog(AppModel::DebugMode());
}

void TrackDataMgr::Init(const std::string& userId) {
    // Set before the inner `Init`, so it says that setup was attempted, not that a valid app id
    // was found.
    _isInit = true;
    Log::Info("TrackDataMgr Init {}", userId);
    Log::Guard([&] { _eventDataSelf.Init(userId); });
}

void TrackDataMgr::Start() {
    if (!IsNeedCustomUpload()) {
        Log::Warning("TrackDataMgr Start is not need custom upload ");
        return;
    }
    Log::Warning("TrackDataMgr Start is need custom upload ");
    _eventDataSelf.Start();
    _isStart = true;
}

void TrackDataMgr::PushEvent(const std::string& eventName, const EventValues& properties) {
    if (!_isInit || !IsNeedCustomUpload()) {
        return;
    }
    Log::Info("TrackDataMgr PushEvent {}", eventName);
    _eventDataSelf.PushEvent(eventName, properties);
    // The event is pushed before the uploads start, so the first one is already handed over when
    // `Start` runs.
    if (!_isStart) {
        Start();
    }
}

void TrackDataMgr::PushAttribution(const EventValues& properties) {
    // Checks only the setup, not the channel; `HandleQuenbyConversionData` checks the channel
    // before it calls this.
    if (_isInit) {
        Log::Warning("TrackDataMgr PushAttribution {}", EventFormat::ToJson(properties));
        _eventDataSelf.PushAttribution(properties);
    }
}

void TrackDataMgr::Flush() {
    if (_isInit) {
        Log::Info("TrackDataMgr Flush ");
        _eventDataSelf.Flush();
    }
}

void TrackDataMgr::EnableLog(bool value) {
    Log::Info("TrackDataMgr EnableLog {}", BoolText(value));
    _eventDataSelf.EnableLog(value);
}

int TrackDataMgr::GetEventChannel() {
    // The number is read as a double and its fraction cut, so that the bits can be tested on an
    // int: 2.0 becomes 2.
    return RoundToInt(std::trunc(UtilQuill::GetConfigValueByRemoteHome<double>(PreferenceKey::EventChannel,
                                                                               DefaultChannel, /*isNeedCache=*/true)));
}

bool TrackDataMgr::IsNeedAppsflyer() {
    return (GetEventChannel() & AttributionBit) != 0;
}

bool TrackDataMgr::IsNeedCustomUpload() {
    return (GetEventChannel() & OwnServiceBit) != 0;
}

EventTexts TrackDataMgr::HandleAppsflyerData(EventTexts data) {
    if (IsNeedCustomUpload()) {
        data.emplace_back("_-flag-_", "1");
    }
    return data;
}

void TrackDataMgr::HandleQuenbyConversionData(const nlohmann::json& conversion, const std::string& conversionData) {
    CacheMgr& preferences = CacheMgr::Instance();
    // These cases return before the flag is set, so a conversion that comes while the channel is
    // off does not use up the single handover.
    if (!conversion.is_object() || !IsNeedCustomUpload() || preferences.GetBool(PreferenceKey::AttributionHandedOver)) {
        return;
    }
    // The flag is stored before the push, so a repeated callback cannot hand the conversion over
    // twice. `Init` must have run by now, because `PushAttribution` drops the record otherwise.
    preferences.SetBool(PreferenceKey::AttributionHandedOver, true);
    PushAttribution(MakeAttributionRecord(conversion, conversionData));
}

std::string TrackDataMgr::GetRunState() const {
    // Started outranks initialised. The texts mean running, initialised but not running, and not
    // initialised with a possible error.
    if (_isStart) {
        return "已运行";
    }
    return _isInit ? "已初始化, 但未运行" : "未初始化, 可能出错";
}

}  // namespace Velloran
