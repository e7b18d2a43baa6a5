/*
 * Reads JSON members leniently. The `ToData` readers look a member up with `Find`, convert it
 * through `ToNumber` or `ToText` or check that it is an array, and fall back when that fails. No
 * state is kept, and the pointers handed out lead into the caller's JSON, so they must not outlive
 * it.
 */
#include "app/util/UtilJson.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "app/util/ValueText.h"
#include "engine/core/Math.h"

namespace Velloran::UtilJson {
namespace {

// A number outside the range of `Number` counts as unconvertible, so 3e9 read as an int gives the
// default. A text must spell a `Number` itself: "2.6" fails for int, though the number 2.6 passes
// and is rounded later.
template <class Number>
std::optional<double> ToNumber(const nlohmann::json* value) {
    if (!value || value->is_structured()) {
        return std::nullopt;
    }
    if (value->is_string()) {
        return ParseNumber<Number>(value->get_ref<const std::string&>());
    }
    // In the comparison, true gives 1, while false and null give 0.
    const double number = value->is_number() ? value->get<double>() : *value == true;
    using Limits = std::numeric_limits<Number>;
    return number >= Limits::lowest() && number <= Limits::max() ? std::optional(number) : std::nullopt;
}

}  // namespace

nlohmann::json Parse(std::string_view text) {
    // The last argument turns exceptions off; a bad text comes back as a discarded value instead.
    nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
    if (parsed.is_discarded()) {
        return nullptr;
    }
    return parsed;
}

const nlohmann::json* Find(const nlohmann::json& object, const std::string& key) {
    const auto found = object.find(key);
    return found == object.end() ? nullptr : &*found;
}

std::string ToText(const nlohmann::json& value) {
    if (value.is_string()) {
        return value;
    }
    if (value.is_boolean()) {
        return BoolText(value);
    }
    // `dump` would keep the ".0" of 3.0, and `IsInt` depends on its absence.
    if (value.is_number_float()) {
        return fmt::to_string(value.get<double>());
    }
    return value.is_number() ? value.dump() : "";
}

std::string ToDataStr(const nlohmann::json& object, const std::string& key) {
    const nlohmann::json* value = Find(object, key);
    return value ? ToText(*value) : "";
}

int ToDataInt(const nlohmann::json& object, const std::string& key, int defaultValue) {
    return RoundToInt(ToNumber<int>(Find(object, key)).value_or(defaultValue));
}

float ToDataFloat(const nlohmann::json& object, const std::string& key, float defaultValue) {
    return static_cast<float>(ToNumber<float>(Find(object, key)).value_or(defaultValue));
}

const nlohmann::json* ToDataList(const nlohmann::json& object, const std::string& key) {
    const nlohmann::json* value = Find(object, key);
    return value && value->is_array() ? value : nullptr;
}

bool IsInt(const nlohmann::json& value) {
    return ToText(value).find('.') == std::string::npos;
}

}  // namespace Velloran::UtilJson
