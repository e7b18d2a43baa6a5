/*
 * Passes events to the product analytics service and, once that has started, starts the
 * attribution tracker with its id. Conversion data later comes back from that tracker through
 * ReceiveAfData and is stored as a user property.
 */
#include "services/analytics/trackers/TrackerThinking.h"

#include "platform/ProductAnalytics.h"
#include "services/analytics/trackers/TrackerAppsFlyer.h"

namespace Velloran {

void TrackerThinking::Init(const std::string& host, const std::string& appId, TrackerAppsFlyer& trackerAppsFlyer) {
    ProductAnalytics& service = ProductAnalytics::Instance();
    service.Start(Scene::Instance().CreateRoot("ThinkingAnalytics"), appId, host);
    service.EnableAutoTrack(ProductAnalytics::AppStart | ProductAnalytics::AppEnd | ProductAnalytics::AppInstall);
    service.EnableLog(false);
    // Read after Start, since the id belongs to the running service. It goes to the attribution
    // service twice, as the customer's user id and as additional data, which lets the two
    // services' records be matched.
    const std::string distinctId = service.DistinctId();
    trackerAppsFlyer.InitByThinking(distinctId, {{"ta_distinct_id", distinctId}});
}

void TrackerThinking::SendEvent(const std::string& eventName, const EventValues& eventValues) {
    ProductAnalytics::Instance().Track(eventName, eventValues);
}

void TrackerThinking::SendEventImmediately(const std::string& eventName, const EventValues& eventValues) {
    SendEvent(eventName, eventValues);
    // Flushing after the event is tracked asks the service to send its queue now, this event
    // included.
    ProductAnalytics::Instance().Flush();
}

void TrackerThinking::ReceiveAfData(const EventValues& data) {
    ProductAnalytics::Instance().SetUserProperty("te_ads_object", data);
}

}  // namespace Velloran
