/*
 * Builds the events about how the app itself fares: launch and picture loading times, failed
 * requests and entries, network type, memory shortage and DNS. Durations are measured by the
 * callers and passed through unchanged. The launch and first-load functions also write a line to
 * the performance log before sending. Some events are widened with the device's memory facts,
 * others name their own memory keys, and two depend on configuration that is read at each call.
 */
#include <fmt/format.h>

#include "app/MainBus.h"
#include "app/device/ModelLowPhone.h"
#include "app/state/ConfigModel.h"
#include "app/util/UtilLog.h"
#include "app/util/UtilQuill.h"
#include "engine/core/Device.h"
#include "services/analytics/EventSending.h"
#include "services/analytics/EventTracker.h"

namespace Velloran::EventTracker {

// The total is passed in and not summed here, so the three parts need not add up to it. The log
// line holds only the total, and the parts travel with the event alone.
void LaunchAppFirst(int splashTime, int introTime, int requestTime, int totalTime) {
    UtilLog::LogPerformance(fmt::format("load app first totalTime {}", totalTime));
    Send("first_load_app", {{"readiness_timeframe", splashTime},
                            {"welcome_screen_duration", introTime},
                            {"inquiry_duration", requestTime},
                            {"overall_duration", totalTime}});
}

void LaunchApp(int splashTime, int introTime, int totalTime) {
    UtilLog::LogPerformance(fmt::format("open_load_app totaltime {}", totalTime));
    // Unlike the first launch, this event also carries the device and memory facts.
    Send("open_load_app", WithPerformance({{"readiness_timeframe", splashTime},
                                           {"welcome_screen_duration", introTime},
                                           {"overall_duration", totalTime}}));
}

void LoadLevelFirst(int downloadTime, int decompressTime, int parseTime, int totalTime) {
    UtilLog::LogPerformance(fmt::format("load level first totaltime {} downloadTime {} decompressTime {} parseTime {}",
                                        totalTime, downloadTime, decompressTime, parseTime));
    Send("first_start_load_img", {{"readiness_timeframe", downloadTime},
                                  {"decompression_duration", decompressTime},
                                  {"analysis_duration", parseTime},
                                  {"overall_duration", totalTime}});
}

void LoadedLevel(int time, const std::string& name) {
    Send("load_gallery_img", {{"overall_duration", time}, {"sorts", name}});
}

void NetworkLaunchApp(const std::string& netType) {
    Send("network_status_app", {{"online_connectivity", netType}});
}

void NetworkStartGaming(const std::string& netType) {
    Send("network_status_level", {{"online_connectivity", netType}});
}

void LaunchApiFailed(const std::string& reason, const std::string& url, const std::string& type,
                     std::optional<ByteView> details, const std::string& netType) {
    // The cause joins both texts, so type "config" and reason "timeout" give "config_timeout". The
    // type is also sent alone under its own key.
    EventValues values{{"cause", type + "_" + reason}, {"online_connectivity", netType}, {"url", url}, {"type", type}};
    // The details go out only when the caller has some and the configuration asks for them. The
    // configuration is not looked up when there are none.
    if (details && MainBus::Get<ConfigModel>().Is_network_error_detail) {
        // Copied into a string, because the event's values must own their text while the view only
        // points at the caller's bytes.
        values.emplace_back("detail", std::string(AsText(*details)));
    }
    Send("first_load_app_fail", values);
}

void StartGamingFailed(const std::string& id, const std::string& reason, const std::string& netType) {
    Send("fail_img_entry", WithPerformance({{"id", id}, {"cause", reason}, {"online_connectivity", netType}}));
}

void RecordLowMemory(int type) {
    ModelLowPhone& phone = ModelLowPhone::Instance();
    // These keys are spelled differently from those that `WithPerformance` sets, such as
    // `memory_level`. Passing the list through it would add second entries and not replace these.
    Send("low_memory", {{"durationTime", static_cast<float>(Time::RealSeconds())},
                        {"memoryLevel", phone.LowMemoryLevel},
                        {"availMemory", phone.GetAvailMemory()},
                        {"background", false},
                        {"type", type}});
}

void RecordLowPhoneInfo(float onlineSeconds) {
    Send("low_phone_info", {{"online_time", onlineSeconds},
                            {"avail_memory", ModelLowPhone::Instance().GetAvailMemory()},
                            {"total_memory_size", DeviceInfo::Instance().MemoryMegabytes}});
}

void RecordDns(const std::string& type, bool status) {
    // Asked at each call, so a changed setting takes effect with the next DNS result.
    if (UtilQuill::IsOpenByRemoteHome("network_dns_log", false)) {
        Send("network_dns", {{"type", type}, {"status", status}});
    }
}

}  // namespace Velloran::EventTracker
