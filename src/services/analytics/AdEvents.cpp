/*
 * Builds the events about ads: loading, triggering, playing, clicking, closing, revenue and banner
 * counts. Most functions only assemble key-value pairs and hand them to the standard route,
 * through small helpers that keep the rewarded and interstitial families alike. Revenue takes a
 * longer path: it goes out as events, then a frame later to the listeners in the game, and last
 * into a sum kept in the cache, which persists between calls until it is large enough for a
 * purchase report.
 */
#include "app/MainBus.h"
#include "app/NotifyMgr.h"
#include "app/device/ModelLowPhone.h"
#include "app/state/CacheMgr.h"
#include "app/util/ValueText.h"
#include "engine/async/Waits.h"
#include "engine/core/Log.h"
#include "services/analytics/EventSending.h"
#include "services/analytics/EventTrackSystem.h"
#include "services/analytics/EventTracker.h"
#include "services/analytics/trackers/FacebookQuill.h"

namespace Velloran::EventTracker {
namespace {

/// In US dollars. A float, so that a revenue of exactly one cent lies above it.
constexpr float SmallestPurchase = 0.01f;

// A null `adInfo` leaves the values as they are. Otherwise the network name replaces a
// `messaging_medium` that is already there, so the `source` of the two start-of-play events is
// only what remains when no info is given.
EventValues WithAdInfo(EventValues values, const AdInfo* adInfo) {
    if (adInfo) {
        EventFormat::Set(values, "messaging_medium", adInfo->NetworkName);
    }
    return values;
}

void SendPreload(const std::string& eventName, bool success, const AdInfo* adInfo) {
    Send(eventName, WithAdInfo({{"status", success ? "true" : "false"}}, adInfo));
}

// The status is the text "Yes" or "None" here but "true" or "false" for a preload, so the two
// kinds of event cannot be read alike.
void SendTrigger(const std::string& eventName, bool isReady, const std::string& from) {
    Send(eventName, {{"status", isReady ? "Yes" : "None"}, {"reason_investigation", from}});
}

/// Gathers small revenues until they are worth reporting to the social network as a purchase.
void AddToPurchase(double revenue) {
    CacheMgr& preferences = CacheMgr::Instance();
    // The sum is kept as text. A missing or unreadable one counts as zero, so counting starts
    // afresh instead of failing.
    double sum = ParseNumber<double>(preferences.GetString(PreferenceKey::UnreportedAdRevenue)).value_or(0) + revenue;
    // Revenues of 0.004 and 0.004 give 0.008, which is only stored. A third 0.004 gives 0.012,
    // which passes the limit, and zero is stored in its place.
    if (sum > SmallestPurchase) {
        if (FacebookQuill* facebook = MainBus::Get<EventTrackSystem>().GetFacebookInstance()) {
            facebook->LogPurchase(sum);
        }
        sum = 0;
    }
    preferences.SetString(PreferenceKey::UnreportedAdRevenue, fmt::to_string(sum));
}

}  // namespace

void RewardADPreload(bool success, const AdInfo* adInfo) {
    SendPreload("loading_rv_ads", success, adInfo);
}

void RewardADTrigger(bool isReady, const std::string& from) {
    SendTrigger("act_rv_ads", isReady, from);
}

void RewardADStartPlay(const std::string& from, const std::string& source, const AdInfo* adInfo) {
    Send("display_rv_ads", WithAdInfo({{"reason_investigation", from}, {"messaging_medium", source}}, adInfo));
}

void RewardADClick(const std::string& from, const AdInfo* adInfo) {
    Send("click_rv_ads", WithAdInfo({{"reason_investigation", from}}, adInfo));
}

void RewardADGetRewards(const std::string& from) {
    Send("rec_rv_ads", {{"reason_investigation", from}});
}

void RewardADEntryShow(const std::string& from) {
    Send("view_rv_ads", {{"reason_investigation", from}});
}

void IntersADPreload(bool success, const AdInfo* adInfo) {
    SendPreload("loading_int_ads", success, adInfo);
}

void IntersADTrigger(bool isReady, const std::string& from) {
    SendTrigger("act_int_ads", isReady, from);
}

void IntersADStartPlay(const std::string& from, const std::string& source, const AdInfo* adInfo) {
    Send("display_int_ads", WithAdInfo({{"reason_investigation", from}, {"messaging_medium", source}}, adInfo));
}

void IntersADClick(const std::string& from, const AdInfo* adInfo) {
    Send("click_int_ads", WithAdInfo({{"reason_investigation", from}}, adInfo));
}

void IntersADClose(const std::string& from, int seconds, const std::string& adSource) {
    Send("close_int_ads", {{"reason_investigation", from}, {"time", std::to_string(seconds)}, {"ads", adSource}});
}

void RecordHandleLowMemory(const std::string& actionType, const std::string& adType, const std::string& from,
                           const std::optional<std::string>& message, int time) {
    EventValues values{{"duration_time", static_cast<float>(Time::RealSeconds())},
                       {"memory_level", ModelLowPhone::Instance().LowMemoryLevel},
                       {"actionType", actionType},
                       {"ad_type", adType},
                       {"from", from}};
    if (message) {
        values.emplace_back("message", *message);
    }
    // A time of zero or less means that there is none to tell, and the key is left out.
    if (time > 0) {
        values.emplace_back("message_time", time);
    }
    // `memory_level` is already in the list. The helper replaces a value under an existing key, so
    // the event still carries it once.
    Send("handle_ad_action", WithPerformance(std::move(values)));
}

// `revenues` is taken by value because the coroutine pauses below, and a reference to the caller's
// list might not outlive that pause.
Task<> OnAdRevenue(EventValues revenues) {
    // A copy, or an absent value when the key is missing. The pointer taken after the pause points
    // into this local.
    const EventValue value = EventFormat::Find(revenues, AdImpression::Value);
    // The same values go out under both names. `firebaseOnly` keeps them from AppsFlyer and
    // Thinking, which get the amount through the event below.
    for (const char* eventName : {AdImpression::Event, "Ad_Impression_Revenue"}) {
        MainBus::Get<EventTrackSystem>().SendTrackEvent(eventName, revenues, /*firebaseOnly=*/true);
    }
    Send("ad_revenue_default", {{"financial_worth", "USD"},
                                {"currency", "USD"},
                                {"income", value},
                                {"value", value},
                                {"af_revenue", value},
                                {"messaging_medium", EventFormat::Find(revenues, AdImpression::Source)},
                                {"classification", EventFormat::Find(revenues, AdImpression::Format)}});
    co_await NextFrame();
    // Only a double is accepted. A float, an integer or a text takes the error branch, even if it
    // reads as a number, and then adds nothing to the purchase sum.
    const double* revenue = std::get_if<double>(&value);
    if (revenue) {
        Log::Guard([revenue] { NotifyMgr::Instance().Notify.Dispatch(NotifyKey::AdRevenue, *revenue); });
    } else {
        Log::Error("An ad's revenue is not a number: {}", EventFormat::ToText(value));
    }
    // Runs after the listeners were told. With zero it adds nothing and writes the stored sum
    // back.
    AddToPurchase(revenue ? *revenue : 0);
}

void SendValueReturn(const std::string& eventName, double value, EventTrackPlatform platform) {
    MainBus::Get<EventTrackSystem>().SendTrackEvent(
        platform, eventName, {{"financial_worth", "USD"}, {"currency", "USD"}, {"income", value}, {"value", value}});
}

void SendCustomEvent(const std::string& eventName, EventTrackPlatform platform) {
    // Without values the Facebook flag has no effect, since that destination needs a first value
    // to report.
    MainBus::Get<EventTrackSystem>().SendTrackEvent(platform, eventName);
}

void RecordBanner(int requests, int impressions, int loadFailures, int showFailures) {
    Send("banner_stat", {{"requests_num", requests},
                         {"impressions_num", impressions},
                         {"load_failure_num", loadFailures},
                         {"show_failure_num", showFailures}});
}

void RecordBackgroundPoint(std::int64_t actTime, int status, const std::string& adId, const std::string& adType) {
    Send("duration_stat", {{"act_time", actTime}, {"status", status}, {"ad_id", adId}, {"ad_type", adType}});
}

}  // namespace Velloran::EventTracker
