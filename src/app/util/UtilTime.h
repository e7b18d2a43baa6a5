#pragma once

#include <cstdint>

#include "engine/core/Time.h"

namespace Velloran {

/// Seconds and days on the local wall clock. A count of seconds starts at 1970-01-01 00:00 on that same clock, so it
/// differs from Unix time by the zone's offset. Safe on any thread.
namespace UtilTime {

inline LocalTime GetNowDate() {
    return Time::LocalNow();
}

inline LocalTime GetDateTime(std::int64_t seconds) {
    return LocalTimeFromSeconds(seconds);
}

inline std::int64_t GetTotalSeconds(LocalTime date) {
    return date.time_since_epoch() / std::chrono::seconds(1);
}

inline std::int64_t GetNowTotalSeconds() {
    return GetTotalSeconds(GetNowDate());
}

inline bool IsSameDay(LocalTime a, LocalTime b) {
    return DateOf(a) == DateOf(b);
}

/// Calendar days from the date of `b` to the date of `a`.
inline int GetDiffDay(std::int64_t aTotalSeconds, std::int64_t bTotalSeconds) {
    return static_cast<int>((DateOf(GetDateTime(aTotalSeconds)) - DateOf(GetDateTime(bTotalSeconds))).count());
}

}  // namespace UtilTime

}  // namespace Velloran
