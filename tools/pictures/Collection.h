#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "pictures/Picture.h"

// Every picture that the game ships. Nothing here draws.
namespace Velloran::Pictures {

struct Subject {
    std::string Name;
    /// The most inviting first.
    std::vector<Picture> Pictures;
};

const std::vector<Subject>& Subjects();

/// The uuids of the pictures that welcome a new player, the easiest first.
const std::vector<std::string>& StarterUuids();

/// Every day has a picture of its own, with a uuid like "daily-2025-03-31".
Picture DailyPicture(std::chrono::sys_days day);
std::optional<std::chrono::sys_days> DayOfDailyPicture(const std::string& uuid);

/// Reads a date like "2025-03-31".
std::optional<std::chrono::sys_days> ParseDay(const std::string& text);

/// Finds a picture of a subject, a daily picture or a specimen.
std::optional<Picture> FindPicture(const std::string& uuid);

}  // namespace Velloran::Pictures
