#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "platform/EventValues.h"

namespace Velloran {

/// The destinations of an event, as flags.
enum class EventTrackPlatform {
    None = 0,
    Thinking = 1,
    Firebase = 2,
    AppsFlyer = 4,
    Facebook = 8,
    QuenbyEvent = 16,
    All = 31
};

constexpr EventTrackPlatform operator|(EventTrackPlatform a, EventTrackPlatform b) {
    return static_cast<EventTrackPlatform>(static_cast<int>(a) | static_cast<int>(b));
}

constexpr bool HasFlag(EventTrackPlatform flags, EventTrackPlatform flag) {
    return (static_cast<int>(flags) & static_cast<int>(flag)) != 0;
}

/// The names of the set flags, joined with ", ".
std::string ToString(EventTrackPlatform flags);

/// An event's values in the forms that the services and the debug overlay take.
namespace EventFormat {

/// The value under `key`; absent when there is none.
EventValue Find(const EventValues& values, std::string_view key);
/// Replaces the value under `key`, or adds it at the end.
void Set(EventValues& values, const std::string& key, EventValue value);
/// Members of a JSON object under new keys. Each pair is a key and the member to take; missing ones are left out.
EventValues Pick(const nlohmann::json& object, std::initializer_list<std::pair<const char*, const char*>> members);

std::string ToText(const EventValue& value);
/// For the general analytics service, which knows texts, 64-bit integers and doubles.
EventValues ToParameters(EventValues values);
/// For the attribution service.
EventTexts ToTexts(const EventValues& values);
/// For the product analytics service, which knows no absent value.
EventValues ToObjects(EventValues values);
/// For our own event service: an object in plain ASCII, without blanks.
std::string ToJson(const EventValues& values);
/// One line for each value.
std::string ToDebugText(const EventValues& values);

}  // namespace EventFormat

}  // namespace Velloran
