/*
 * Gathers the pictures into subjects and turns a uuid into a picture, without drawing anything. A
 * lookup in FindPicture first tries to read the uuid as a daily one, then scans the subjects in
 * order and finally the specimens. Daily pictures are stored nowhere: the date in the uuid is
 * enough to make the same picture again. The lists are function-local statics, built on the first
 * call and then shared by all callers, and lookups hand out copies of their entries.
 */
#include "pictures/Collection.h"

#include <algorithm>
#include <cstdio>

#include <fmt/format.h>

#include "pictures/Specimens.h"
#include "pictures/subjects/Subjects.h"

namespace Velloran::Pictures {
namespace {

constexpr std::string_view DailyPrefix = "daily-";

std::string FormatDay(std::chrono::year_month_day date) {
    return fmt::format("{:04}-{:02}-{:02}", static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                       static_cast<unsigned>(date.day()));
}

// Stamps the subject's name on each of its pictures, so that a picture found by uuid alone still
// tells where it belongs. Takes the vector by value because it changes the pictures before moving
// them into the result.
Subject Named(const std::string& name, std::vector<Picture> pictures) {
    for (Picture& picture : pictures) {
        picture.Subject = name;
    }
    return {name, std::move(pictures)};
}

std::optional<Picture> FindIn(const std::vector<Picture>& pictures, const std::string& uuid) {
    const auto found = std::ranges::find(pictures, uuid, &Picture::Uuid);
    return found == pictures.end() ? std::nullopt : std::optional(*found);
}

}  // namespace

const std::vector<Subject>& Subjects() {
    static const std::vector<Subject> subjects{
        Named("Animals", Animals()),   Named("Flowers", Flowers()),   Named("Places", Places()),
        Named("Mandalas", Mandalas()), Named("Ocean", Ocean()),       Named("Glass", StainedGlass()),
        Named("Treats", Treats()),     Named("Patterns", Patterns()),
    };
    return subjects;
}

// These are uuids alone, so each must be spelled exactly like that of a picture for FindPicture to
// resolve it.
const std::vector<std::string>& StarterUuids() {
    static const std::vector<std::string> uuids{
        "cherry-cupcake",  "ginger-kitten", "smiling-daisy", "happy-whale",      "first-mandala",  "forest-fox",
        "little-sailboat", "playful-puppy", "ice-cream",     "potted-tulips",    "sunset-dolphin", "rainbow-snail",
        "moon-rocket",     "lagoon-star",   "pond-frog",     "patchwork-hearts", "lighthouse-bay", "watermelon",
        "sea-turtle",      "bamboo-panda",  "glass-rose",    "balloon-flight",   "rose-teapot",    "sunny-lion",
    };
    return uuids;
}

Picture DailyPicture(std::chrono::sys_days day) {
    // One for each day of the week.
    constexpr std::array Themes{AnyPane, AnyMandala, AnyFlowers, AnyPattern, AnyPlace, AnyMedallion, AnyRoseWindow};
    // Days since 1970-01-01. 2025-03-31 is day 20178: 20178 % 7 = 4 selects AnyPlace, which gets
    // the week number 20178 / 7 = 2882, and 20178 % 3 = 0 makes it shaded. Changing the order or
    // number of themes changes the drawings of past days too.
    const auto number = static_cast<uint32_t>(day.time_since_epoch().count());
    return {std::string(DailyPrefix) + FormatDay(day),
            [=](Drawing& d) { Themes[number % Themes.size()](d, number / Themes.size()); },
            number % 3 == 0 ? Finish::Shaded : Finish::Flat, "Daily"};
}

std::optional<std::chrono::sys_days> DayOfDailyPicture(const std::string& uuid) {
    // Without the prefix nothing is parsed. A uuid with the prefix but no valid date also gives
    // nullopt, and FindPicture then goes on to its lists.
    return uuid.starts_with(DailyPrefix) ? ParseDay(uuid.substr(DailyPrefix.size())) : std::nullopt;
}

std::optional<std::chrono::sys_days> ParseDay(const std::string& text) {
    int year = 0;
    unsigned month = 0;
    unsigned day = 0;
    // The result is not checked here: fields that fail to parse stay 0, and month 0 or day 0 is no
    // valid date.
    std::sscanf(text.c_str(), "%4d-%2u-%2u", &year, &month, &day);
    const std::chrono::year_month_day date{std::chrono::year(year), std::chrono::month(month), std::chrono::day(day)};
    // Formatting the date again and comparing accepts only the exact spelling. It turns away
    // "2025-3-31" and trailing text, which sscanf lets pass, while ok() turns away days such as
    // 2025-02-30.
    return date.ok() && FormatDay(date) == text ? std::optional<std::chrono::sys_days>(date) : std::nullopt;
}

std::optional<Picture> FindPicture(const std::string& uuid) {
    if (const auto day = DayOfDailyPicture(uuid)) {
        return DailyPicture(*day);
    }
    for (const Subject& subject : Subjects()) {
        if (auto picture = FindIn(subject.Pictures, uuid)) {
            return picture;
        }
    }
    return FindIn(Specimens::All(), uuid);
}

}  // namespace Velloran::Pictures
