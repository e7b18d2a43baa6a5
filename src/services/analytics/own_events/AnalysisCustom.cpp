/*
 * Forwards each call to the one `OwnEventPlugin` and keeps no state of its own. Most calls pass
 * straight through; only events and attribution are converted, from lists of typed values to JSON
 * and optional texts. The order of calls, with `Init` before `Start`, is left to
 * `TrackEventDataCustom`.
 */
#include "services/analytics/own_events/AnalysisCustom.h"

#include <algorithm>

#include "platform/OwnEventPlugin.h"
#include "services/analytics/EventFormat.h"

namespace Velloran::AnalysisCustom {
namespace {

// Tells three cases apart: an absent key gives empty text, a text gives itself, and a value of
// another type gives `nullopt`. If a key occurs twice, the first one counts.
std::optional<std::string> TextUnder(const EventValues& properties, std::string_view key) {
    const auto found = std::ranges::find(properties, key, &EventValues::value_type::first);
    if (found == properties.end()) {
        return "";
    }
    const auto* text = std::get_if<std::string>(&found->second);
    return text ? std::optional(*text) : std::nullopt;
}

}  // namespace

void Init(int appId, const std::string& afId) {
    OwnEventPlugin::Instance().Init(appId, afId);
}

void Start() {
    OwnEventPlugin::Instance().Start();
}

void SetNetworkHost(const std::string& url) {
    OwnEventPlugin::Instance().SetNetworkUrl(url);
}

void SetInstallTime(bool firstInstall, std::int64_t installTime) {
    OwnEventPlugin::Instance().SetInstallTime(firstInstall, installTime);
}

void SetUploadItemCount(int value) {
    OwnEventPlugin::Instance().SetUploadItemCount(value);
}

void EnableLog(bool value) {
    OwnEventPlugin::Instance().EnableLog(value);
}

void PushEvent(const std::string& eventName, const EventValues& properties) {
    // An event without properties passes `nullopt`, not the JSON of an empty list.
    OwnEventPlugin::Instance().PushEvent(
        eventName, properties.empty() ? std::nullopt : std::optional(EventFormat::ToJson(properties)));
}

void PushAttribution(const EventValues& properties) {
    // The five named fields are picked out, and the whole record goes along as JSON. That is how
    // entries without a field of their own, such as `other`, get through.
    OwnEventPlugin::Instance().PushAttribution({.Conversion = TextUnder(properties, "conversion"),
                                                .Campaign = TextUnder(properties, "campaign"),
                                                .MediaSource = TextUnder(properties, "mediaSource"),
                                                .AdGroup = TextUnder(properties, "adGroup"),
                                                .AdName = TextUnder(properties, "adName"),
                                                .Json = EventFormat::ToJson(properties)});
}

void Flush() {
    OwnEventPlugin::Instance().Flush();
}

std::string GetVersion() {
    return OwnEventPlugin::Instance().GetVersion();
}

}  // namespace Velloran::AnalysisCustom
