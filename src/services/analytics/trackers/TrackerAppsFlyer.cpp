/*
 * Sends events to the attribution service and spreads its conversion answer to the app model, the
 * product analytics tracker and TrackDataMgr. PreInit stores the keys and the other tracker, and
 * InitByThinking then starts the service with them, so that order must be kept. The answers come
 * back through handlers bound to this object.
 */
#include "services/analytics/trackers/TrackerAppsFlyer.h"

#include "app/MainBus.h"
#include "app/state/AppModel.h"
#include "app/util/UtilJson.h"
#include "app/util/UtilQuill.h"
#include "engine/core/Log.h"
#include "platform/Attribution.h"
#include "services/analytics/EventTrackSystem.h"
#include "services/analytics/TrackDataMgr.h"
#include "services/analytics/trackers/TrackerThinking.h"

namespace Velloran {
namespace {

void ShowForDebugging(const std::string& eventName, const EventTexts& values) {
    Log::Info("AppsFlyer SendEvent: {} {}", eventName, EventFormat::ToJson({values.begin(), values.end()}));
    std::string text;
    for (const auto& [key, value] : values) {
        // Two values give two line breaks, hence three lines of text, which is why the count
        // emitted below is the size plus one.
        text += fmt::format(" \n {}={}", key, value);
    }
    EventJournal::Instance().AddAFText.Emit(eventName, text, static_cast<int>(values.size()) + 1);
}

}  // namespace

void TrackerAppsFlyer::PreInit(const std::string& devKey, const std::string& appID, bool isDebug,
                               TrackerThinking& trackerThinking) {
    _devKey = devKey;
    _appID = appID;
    _isDebug = isDebug;
    // Kept as a pointer and used when a conversion answer arrives, so the tracker must still exist
    // then.
    _trackerThinking = &trackerThinking;
}

void TrackerAppsFlyer::InitByThinking(const std::string& customerUserID, const EventTexts& additionalData) {
    const auto onMainThread = [this](void (TrackerAppsFlyer::*handler)(const std::string&)) {
        // The handler holds a bare pointer to this component, so the component must outlive the
        // service's callbacks.
        return UtilQuill::GetMainThreadHandle(std::bind_front(handler, this));
    };
    Attribution& service = Attribution::Instance();
    service.SetIsDebug(_isDebug);
    service.Init(_devKey, _appID,
                 {.ConversionData = onMainThread(&TrackerAppsFlyer::onConversionDataSuccess),
                  .ConversionDataFailed = onMainThread(&TrackerAppsFlyer::onConversionDataFail),
                  .AppOpenAttribution = onMainThread(&TrackerAppsFlyer::onAppOpenAttribution),
                  .AppOpenAttributionFailed = onMainThread(&TrackerAppsFlyer::onAppOpenAttributionFailure)});
    // The extra data and the user id are set before Start, so that what the service reports from
    // its start can already carry them.
    service.SetAdditionalData(additionalData);
    service.SetCustomerUserId(customerUserID);
    service.Start();
}

void TrackerAppsFlyer::SendEvent(const std::string& eventName, EventTexts eventValues) {
    if (!TrackDataMgr::IsNeedAppsflyer()) {
        return;
    }
    // From here on the handled values replace the caller's, so the debug output shows what was
    // really sent.
    eventValues = TrackDataMgr::HandleAppsflyerData(std::move(eventValues));
    Attribution::Instance().SendEvent(eventName, eventValues);
    if (AppModel::DebugMode()) {
        ShowForDebugging(eventName, eventValues);
    }
}

void TrackerAppsFlyer::onConversionDataSuccess(const std::string& conversionData) {
    Attribution::Instance().Log("didReceiveConversionData", conversionData);
    const nlohmann::json answer = UtilJson::Parse(conversionData);
    // Without a status the answer is logged and goes no further: no media source is set and
    // nothing is copied.
    if (!answer.contains("af_status")) {
        return;
    }
    MainBus::Get<AppModel>().SetMediaSource(UtilJson::ToDataStr(answer, "af_status"));
    // In each pair the second name is the key in the answer and the first is the one passed on, so
    // "af_adset" arrives as "ad_group_name". The task is not awaited, so the call below does not
    // wait for the framework.
    CopyToThinking(EventFormat::Pick(answer, {{"conversion", "af_status"},
                                              {"media_source", "media_source"},
                                              {"campaign_name", "campaign"},
                                              {"ad_group_name", "af_adset"},
                                              {"ad_name", "af_ad"}}));
    TrackDataMgr::Instance().HandleQuenbyConversionData(answer, conversionData);
}

// Takes the values by copy because the coroutine may suspend before using them, when a reference
// to the caller's temporary would be dangling.
Task<> TrackerAppsFlyer::CopyToThinking(EventValues conversion) {
    co_await MainBus::FrameworkReady();
    if (_trackerThinking) {
        _trackerThinking->ReceiveAfData(conversion);
    }
}

void TrackerAppsFlyer::onConversionDataFail(const std::string& error) {
    Attribution::Instance().Log("didReceiveConversionDataWithError", error);
}

void TrackerAppsFlyer::onAppOpenAttribution(const std::string& attributionData) {
    Attribution::Instance().Log("onAppOpenAttribution", attributionData);
}

void TrackerAppsFlyer::onAppOpenAttributionFailure(const std::string& error) {
    Attribution::Instance().Log("onAppOpenAttributionFailure", error);
}

}  // namespace Velloran
