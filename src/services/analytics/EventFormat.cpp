/*
 * Converts an event's values between the variant type used in the game and the forms that the
 * destinations accept. An event is an ordered list of pairs, so searching is linear, order is kept
 * and a repeated key is possible. The conversions visit or test the alternative that is held, and
 * they differ mainly in how they treat absent values, booleans and narrow numbers. Nothing is
 * shared between calls.
 */
#include "services/analytics/EventFormat.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "app/util/UtilJson.h"
#include "app/util/ValueText.h"

namespace Velloran {
namespace {

std::string AsciiJson(const nlohmann::json& value) {
    // An indent of -1 keeps everything on one line. The `replace` handler puts a replacement
    // character where the text is not valid UTF-8, which would otherwise throw.
    return value.dump(-1, ' ', /*ensure_ascii=*/true, nlohmann::json::error_handler_t::replace);
}

// Floating-point numbers bypass the JSON library, which would widen a float to double and write
// 0.1f as 0.10000000149011612. Infinity and NaN have no JSON spelling and become null.
std::string JsonOf(const EventValue& value) {
    return std::visit(
        []<class T>(const T& held) -> std::string {
            if constexpr (std::is_same_v<T, std::monostate>) {
                return "null";
            } else if constexpr (std::is_floating_point_v<T>) {
                // The shortest text that reads back as the same number of this width.
                std::string text = std::isfinite(held) ? fmt::to_string(held) : "null";
                // Turns 1e-07 into 1E-07. The word "null" has no such letter and passes unchanged.
                std::ranges::replace(text, 'e', 'E');
                return text;
            } else {
                return AsciiJson(held);
            }
        },
        value);
}

EventValue ValueOf(const nlohmann::json& value) {
    if (value.is_null()) {
        return {};
    }
    if (value.is_boolean()) {
        return value.get<bool>();
    }
    if (value.is_number()) {
        // 2 becomes a 64-bit integer and 2.0 a double. The explicit `EventValue` gives both
        // branches a common type, without which the integer would turn into a double.
        return value.is_number_float() ? EventValue(value.get<double>()) : value.get<std::int64_t>();
    }
    // Arrays and objects travel as their JSON text, so [1,2] becomes the string "[1,2]".
    return value.is_string() ? value.get<std::string>() : value.dump();
}

}  // namespace

std::string ToString(EventTrackPlatform flags) {
    std::vector<std::string_view> set;
    int flag = 1;
    // The names must stand in the order of the enum's bits, because `flag` doubles with each one.
    // For 5 the first and third match, which gives "Thinking, AppsFlyer".
    for (const char* name : {"Thinking", "Firebase", "AppsFlyer", "Facebook", "QuenbyEvent"}) {
        if (HasFlag(flags, static_cast<EventTrackPlatform>(flag))) {
            set.emplace_back(name);
        }
        flag *= 2;
    }
    // Without a known flag the bare number is given, so `None` reads "0".
    return set.empty() ? std::to_string(static_cast<int>(flags)) : fmt::to_string(fmt::join(set, ", "));
}

EventValue EventFormat::Find(const EventValues& values, std::string_view key) {
    // The first match wins. An absent result does not tell a missing key from one that holds an
    // absent value.
    const auto found = std::ranges::find(values, key, &EventValues::value_type::first);
    return found == values.end() ? EventValue() : found->second;
}

void EventFormat::Set(EventValues& values, const std::string& key, EventValue value) {
    const auto found = std::ranges::find(values, key, &EventValues::value_type::first);
    if (found == values.end()) {
        values.emplace_back(key, std::move(value));
    } else {
        found->second = std::move(value);
    }
}

EventValues EventFormat::Pick(const nlohmann::json& object,
                              std::initializer_list<std::pair<const char*, const char*>> members) {
    EventValues values;
    for (const auto& [key, member] : members) {
        if (const nlohmann::json* value = UtilJson::Find(object, member)) {
            values.emplace_back(key, ValueOf(*value));
        }
    }
    return values;
}

std::string EventFormat::ToText(const EventValue& value) {
    return std::visit(
        []<class T>(const T& held) -> std::string {
            if constexpr (std::is_same_v<T, std::monostate>) {
                return {};
            } else if constexpr (std::is_same_v<T, bool>) {
                return BoolText(held);
            } else {
                return fmt::to_string(held);
            }
        },
        value);
}

EventValues EventFormat::ToParameters(EventValues values) {
    for (auto& [key, value] : values) {
        if (const auto* integer = std::get_if<std::int32_t>(&value)) {
            // The number is read before the assignment changes the alternative, after which
            // `integer` no longer points at a live value.
            value = static_cast<std::int64_t>(*integer);
        } else if (const auto* single = std::get_if<float>(&value)) {
            value = static_cast<double>(*single);
        } else if (std::holds_alternative<bool>(value) || std::holds_alternative<std::monostate>(value)) {
            value = ToText(value);
        }
    }
    return values;
}

EventTexts EventFormat::ToTexts(const EventValues& values) {
    EventTexts texts;
    for (const auto& [key, value] : values) {
        texts.emplace_back(key, ToText(value));
    }
    return texts;
}

EventValues EventFormat::ToObjects(EventValues values) {
    for (auto& [key, value] : values) {
        if (std::holds_alternative<std::monostate>(value)) {
            value = std::string();
        }
    }
    return values;
}

std::string EventFormat::ToJson(const EventValues& values) {
    std::vector<std::string> entries;
    for (const auto& [key, value] : values) {
        // Written by hand and not through a JSON object, which would sort the keys and drop
        // repeated ones.
        entries.push_back(AsciiJson(key) + ":" + JsonOf(value));
    }
    // The doubled braces print as single ones, so an empty list gives {}.
    return fmt::format("{{{}}}", fmt::join(entries, ","));
}

std::string EventFormat::ToDebugText(const EventValues& values) {
    std::string text;
    for (const auto& [key, value] : values) {
        text += fmt::format(" - {} : {}\n", key, ToText(value));
    }
    return text;
}

}  // namespace Velloran
