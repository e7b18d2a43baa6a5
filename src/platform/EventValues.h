#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Velloran {

/// One value of an analytics event; the services tell these kinds apart. `std::monostate` is an absent value.
using EventValue = std::variant<std::monostate, std::string, std::int32_t, std::int64_t, float, double, bool>;

/// An event's values by key, in the order they were entered. Empty for an event without values.
using EventValues = std::vector<std::pair<std::string, EventValue>>;

/// The form that the attribution service takes.
using EventTexts = std::vector<std::pair<std::string, std::string>>;

/// The general analytics service's standard names for the report of an ad impression.
namespace AdImpression {
inline constexpr char Event[] = "ad_impression";
inline constexpr char Platform[] = "ad_platform";
inline constexpr char Source[] = "ad_source";
inline constexpr char Format[] = "ad_format";
inline constexpr char UnitName[] = "ad_unit_name";
inline constexpr char Value[] = "value";
inline constexpr char Currency[] = "currency";
}  // namespace AdImpression

}  // namespace Velloran
