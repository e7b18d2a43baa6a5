#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Velloran {

/// A reading of the wall clock in the device's time zone. Its epoch is 1970-01-01 00:00 on that same clock.
using LocalTime = std::chrono::local_time<std::chrono::milliseconds>;
using UtcTime = std::chrono::sys_time<std::chrono::milliseconds>;

/// A `LocalTime` as a calendar shows it; months and days count from 1.
struct DateParts {
    int Year = 1;
    int Month = 1;
    int Day = 1;
    int Hour = 0;
    int Minute = 0;
    int Second = 0;
};

LocalTime MakeLocalTime(const DateParts& parts);
DateParts SplitDate(LocalTime time);

/// The time `seconds` after the epoch, kept within the years 1 to 9999.
LocalTime LocalTimeFromSeconds(std::int64_t seconds);

/// The calendar day on which `time` falls; subtract two to count days.
inline std::chrono::local_days DateOf(LocalTime time) {
    return std::chrono::floor<std::chrono::days>(time);
}

/// The sortable form "yyyy-MM-ddTHH:mm:ss".
std::string FormatSortable(LocalTime time);
std::optional<LocalTime> ParseSortable(std::string_view text);

}  // namespace Velloran
