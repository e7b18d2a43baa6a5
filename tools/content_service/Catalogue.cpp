/*
 * Holds the list of pictures and answers queries about it as JSON. The constructor fills _entries
 * and sorts indices into it into categories and recommendations; a page is a slice of such a list,
 * each item turned into a record by Describe. Public methods that use this changeable state hold
 * _mutex, while IndexOf, Today and Describe take no lock and count on their caller for it. Daily
 * pictures are not stored but looked up by date for each request.
 */
#include "content_service/Catalogue.h"

#include <algorithm>
#include <ctime>
#include <map>

#include "content_service/Banners.h"
#include "content_service/Routes.h"
#include "pictures/Collection.h"
#include "pictures/packing/Formats.h"

namespace Velloran::Content {
namespace {

constexpr size_t PicturesPerDay = 3;
constexpr size_t NewBadgeCount = 6;
constexpr size_t FirstLocked = 14;
constexpr size_t LockEvery = 11;
constexpr size_t HotEvery = 9;
constexpr size_t SpecialEvery = 5;
/// The oldest pictures have left "New"; recommendations bring them back.
constexpr size_t RecommendedCount = 12;
constexpr int RewardedAdLock = 2;

/// One picture of each subject in turn, so that any screenful is varied.
std::vector<Pictures::Picture> MixSubjects() {
    // Ranks a picture by its relative place in its subject: 0, 0.25, 0.5 and 0.75 among four, 0
    // and 0.5 among two. Equal ranks keep the order of the subjects, as a multimap does not
    // reorder equal keys.
    std::multimap<double, const Pictures::Picture*> ranked;
    for (const Pictures::Subject& subject : Pictures::Subjects()) {
        for (size_t i = 0; i < subject.Pictures.size(); ++i) {
            ranked.emplace(1.0 * i / subject.Pictures.size(), &subject.Pictures[i]);
        }
    }
    std::vector<Pictures::Picture> pictures;
    for (const auto& [rank, picture] : ranked) {
        pictures.push_back(*picture);
    }
    return pictures;
}

// The day on this machine's local clock, held as if it were a UTC day.
std::chrono::sys_days LocalDate() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return std::chrono::year(local.tm_year + 1900) / (local.tm_mon + 1) / local.tm_mday;
}

// Positions past the end are left out: of 121 entries, offset 96 and count 48 give the last 25,
// and offset 121 gives an empty array.
Json Paged(size_t total, Page page, const std::function<Json(size_t)>& describe) {
    Json records = Json::array();
    for (size_t i = page.Offset; i < total && records.size() < page.Count; ++i) {
        records.push_back(describe(i));
    }
    return records;
}

}  // namespace

Catalogue::Catalogue(std::string baseUrl, const ServiceOptions& options)
    : _baseUrl(std::move(baseUrl)),
      _today(options.Today),
      _homeConfig(options.HomeConfig),
      _categories{{NewCategoryId, "New"}, {ForYouCategoryId, "For You"}} {
    for (Pictures::Picture& picture : MixSubjects()) {
        // The size before the insertion is the picture's index: 0 to 2 get age 0, 3 to 5 age 1.
        _entries.push_back({std::move(picture), static_cast<int>(_entries.size() / PicturesPerDay)});
    }
    // This reference and `latest` point into _categories, so neither may be used once the last
    // loop appends to it.
    std::vector<size_t>& starters = _categories[1].Entries;
    for (const std::string& uuid : Pictures::StarterUuids()) {
        starters.push_back(IndexOf(uuid).value());
    }

    // The starters stay out of "New", where the game may insert them itself.
    std::vector<size_t>& latest = _categories[0].Entries;
    for (size_t index = 0; index < _entries.size(); ++index) {
        if (std::ranges::count(starters, index) != 0) {
            continue;
        }
        Entry& entry = _entries[index];
        const size_t place = latest.size();
        if (place < NewBadgeCount) {
            entry.Badge = Tag::New;
        } else if (place % HotEvery == 0) {
            // Place 45 is a multiple of both 9 and 5 and gets this badge, as the order of the
            // tests decides.
            entry.Badge = Tag::Hot;
        } else if (place % SpecialEvery == 0 && entry.Picture.IsColoured()) {
            entry.Badge = Tag::Special;
        }
        // Locks places 14, 25, 36 and so on.
        entry.Locked = place >= FirstLocked && (place - FirstLocked) % LockEvery == 0;
        latest.push_back(index);
    }
    // Copied before the list is cut. "New" must hold at least 12 pictures here, or the subtraction
    // would run below zero.
    _recommended.assign(latest.end() - RecommendedCount, latest.end());
    latest.resize(latest.size() - RecommendedCount);

    for (const Pictures::Subject& subject : Pictures::Subjects()) {
        // Ids go on from the last one. The pictures also stay in the lists above, so one entry can
        // belong to several categories.
        Category category{_categories.back().Id + 1, subject.Name};
        for (const Pictures::Picture& picture : subject.Pictures) {
            category.Entries.push_back(IndexOf(picture.Uuid).value());
        }
        _categories.push_back(std::move(category));
    }
}

Json Catalogue::Launch() const {
    const std::lock_guard lock(_mutex);
    Json banners = Json::array();
    for (const Banner& banner : Banners()) {
        // The size is read before the insertion, so the numbers start at 1.
        banners.push_back({{"footprint_marker", banners.size() + 1},
                           {"chain_moniker", banner.Name},
                           {"mold_form", banner.Action},
                           {"spider_web", ""},
                           {"desert_mirage", _baseUrl + Routes::Banner.PathOf(banner.Name)},
                           {"tongue_canvas", ""}});
    }
    Json categories = Json::array();
    for (const Category& category : _categories) {
        categories.push_back({{"footprint_marker", category.Id},
                              {"pigeonhole_stamp", Pictures::Md5(category.Title)},
                              {"pigeonhole_title", category.Title},
                              {"tongue_pigeonhole_title", category.Title}});
    }
    // The token changes only with the list, since a new one makes the game start its recommendations over.
    std::string recommended;
    for (const size_t index : _recommended) {
        recommended += _entries[index].Picture.Uuid;
    }
    return {{"kite_flying", banners},
            {"pigeon_hole", categories},
            {"param_config", _homeConfig},
            {"time_tag", Pictures::Md5(recommended).substr(0, 8)}};
}

// An unknown category gives nullopt, while an offset past the end of a known one gives an empty
// array.
std::optional<Json> Catalogue::CategoryPage(int categoryId, Page page) const {
    const std::lock_guard lock(_mutex);
    const auto category = std::ranges::find(_categories, categoryId, &Category::Id);
    if (category == _categories.end()) {
        return std::nullopt;
    }
    return Paged(category->Entries.size(), page, [&](size_t i) { return Describe(category->Entries[i]); });
}

Json Catalogue::DailyPage(Page page) const {
    const std::lock_guard lock(_mutex);
    // The position in the list is the age in days, so offset 0 is today's picture.
    return Paged(DailyPictureCount, page, [&](size_t age) {
        return Describe({Pictures::DailyPicture(Today() - std::chrono::days(age)), static_cast<int>(age)}, "Daily");
    });
}

Json Catalogue::Recommendations() const {
    const std::lock_guard lock(_mutex);
    return Paged(_recommended.size(), {0, _recommended.size()}, [&](size_t i) { return Describe(_recommended[i]); });
}

std::optional<Json> Catalogue::Record(const std::string& uuid) const {
    const std::lock_guard lock(_mutex);
    if (const auto index = IndexOf(uuid)) {
        return Describe(*index);
    }
    const auto picture = Pictures::FindPicture(uuid);
    // A picture without a day of its own counts as today's, with age 0. On 1 March, the picture
    // for 2 March has age -1 and is refused.
    const auto age = Today() - Pictures::DayOfDailyPicture(uuid).value_or(Today());
    if (!picture || age.count() < 0) {
        return std::nullopt;
    }
    return Describe({*picture, static_cast<int>(age.count())}, picture->Subject);
}

// Returns a copy made under the lock, since a later Add may move the entries in memory.
std::optional<Pictures::Picture> Catalogue::Find(const std::string& uuid) const {
    const std::lock_guard lock(_mutex);
    const auto index = IndexOf(uuid);
    return index ? _entries[*index].Picture : Pictures::FindPicture(uuid);
}

// Reads only _baseUrl, which no method here changes, and so needs no lock.
std::string Catalogue::ThumbnailUrl(const std::string& uuid) const {
    return _baseUrl + Routes::Thumbnail.PathOf(uuid);
}

std::string Catalogue::PackageUrl(const std::string& uuid) const {
    return _baseUrl + Routes::Package.PathOf(uuid);
}

void Catalogue::Add(Pictures::Picture picture) {
    const std::lock_guard lock(_mutex);
    // The size is the index that the picture gets below, so the lists must be updated before it is
    // appended. Appending, unlike inserting in front, keeps the indices in all lists valid.
    for (Category* category : {&_categories[0], &_categories[1]}) {
        category->Entries.insert(category->Entries.begin(), _entries.size());
    }
    _entries.push_back({std::move(picture)});
}

void Catalogue::SetToday(std::chrono::sys_days today) {
    const std::lock_guard lock(_mutex);
    _today = today;
}

void Catalogue::SetHomeConfig(Json config) {
    const std::lock_guard lock(_mutex);
    _homeConfig = std::move(config);
}

std::optional<size_t> Catalogue::IndexOf(const std::string& uuid) const {
    const auto found = std::ranges::find_if(_entries, [&](const Entry& entry) { return entry.Picture.Uuid == uuid; });
    return found == _entries.end() ? std::nullopt : std::optional<size_t>(found - _entries.begin());
}

std::chrono::sys_days Catalogue::Today() const {
    return _today ? *_today : LocalDate();
}

Json Catalogue::Describe(const Entry& entry, const std::string& titles) const {
    // Stored pictures have a fixed age, so their dates move along with today. A daily picture's
    // age grows with the day instead, and its date stays. In seconds, 1 March 2024 becomes
    // 1709251200.
    const std::chrono::sys_seconds online = Today() - std::chrono::days(entry.AgeInDays);
    return {{"paint_stamp", entry.Picture.Uuid},
            {"canvas_size", "normal"},
            {"paint_color", entry.Picture.IsColoured() ? "colored" : "normal"},
            {"internet_calendar", online.time_since_epoch().count()},
            {"edge_stamp", entry.Badge},
            {"key_type", entry.Locked ? RewardedAdLock : 0},
            {"image512_link", ThumbnailUrl(entry.Picture.Uuid)},
            {"cell_titles", titles},
            {"compressed_art_v2", PackageUrl(entry.Picture.Uuid)}};
}

// Joins the titles in category order, such as "New," followed by the subject's name. A recommended
// picture has only its subject's.
Json Catalogue::Describe(size_t index) const {
    std::string titles;
    for (const Category& category : _categories) {
        if (std::ranges::count(category.Entries, index) != 0) {
            titles += (titles.empty() ? "" : ",") + category.Title;
        }
    }
    return Describe(_entries[index], titles);
}

}  // namespace Velloran::Content
