/*
 * Converts between wall-clock readings, calendar fields and sortable text. Splitting and joining
 * are plain calendar arithmetic on local days, with no time zone lookup. Parsing reads the text
 * leniently and then writes the result out again to compare, so parser and formatter must keep the
 * same layout.
 */
#include "engine/core/DateTime.h"

#include <algorithm>
#include <cstdio>

#include <fmt/format.h>

namespace Velloran {

using namespace std::chrono;

LocalTime MakeLocalTime(const DateParts& parts) {
    return local_days(year(parts.Year) / parts.Month / parts.Day) + hours(parts.Hour) + minutes(parts.Minute) +
           seconds(parts.Second);
}

DateParts SplitDate(LocalTime time) {
    // `DateOf` rounds down, so the clock part is never negative: one second before the epoch is
    // 23:59:59 on 1969-12-31.
    const year_month_day date(DateOf(time));
    const hh_mm_ss clock(time - DateOf(time));
    return {int(date.year()),           int(unsigned(date.month())),  int(unsigned(date.day())),
            int(clock.hours().count()), int(clock.minutes().count()), int(clock.seconds().count())};
}

LocalTime LocalTimeFromSeconds(std::int64_t count) {
    constexpr local_seconds Earliest = local_days(year(1) / January / 1);
    constexpr local_seconds Latest = local_days(year(10000) / January / 1) - seconds(1);
    // Clamped while still in seconds, as scaling an extreme count to milliseconds would overflow.
    return std::clamp(local_seconds(seconds(count)), Earliest, Latest);
}

std::string FormatSortable(LocalTime time) {
    const DateParts parts = SplitDate(time);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", parts.Year, parts.Month, parts.Day, parts.Hour,
                       parts.Minute, parts.Second);
}

std::optional<LocalTime> ParseSortable(std::string_view text) {
    DateParts parts;
    if (std::sscanf(std::string(text).c_str(), "%4d-%2d-%2dT%2d:%2d:%2d", &parts.Year, &parts.Month, &parts.Day,
                    &parts.Hour, &parts.Minute, &parts.Second) != 6 ||
        parts.Year < 1 || !(year(parts.Year) / parts.Month / parts.Day).ok()) {
        return std::nullopt;
    }
    // Only a well-formed time of day, with nothing after it, is written the same way again.
    const LocalTime time = MakeLocalTime(parts);
    // "2024-01-01T24:00:00" rolls over to midnight of the next day, so its text differs and it is
    // refused.
    return FormatSortable(time) == text ? std::optional(time) : std::nullopt;
}

}  // namespace Velloran
