#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "content_service/ServiceOptions.h"
#include "pictures/Picture.h"

namespace Velloran::Content {

using Json = nlohmann::ordered_json;

constexpr int NewCategoryId = 1;
constexpr int ForYouCategoryId = 2;
/// Today's picture and those of the 120 days before.
constexpr int DailyPictureCount = 121;

struct Page {
    size_t Offset = 0;
    size_t Count = 0;
};

/// Arranges the pictures into what the content API answers, without drawing any. Safe on any thread.
class Catalogue {
public:
    Catalogue(std::string baseUrl, const ServiceOptions& options);

    Json Launch() const;
    std::optional<Json> CategoryPage(int categoryId, Page page) const;
    Json DailyPage(Page page) const;
    Json Recommendations() const;
    std::optional<Json> Record(const std::string& uuid) const;

    std::optional<Pictures::Picture> Find(const std::string& uuid) const;
    std::string ThumbnailUrl(const std::string& uuid) const;
    std::string PackageUrl(const std::string& uuid) const;

    /// Puts a picture, free and untagged, at the head of "New" and "For You".
    void Add(Pictures::Picture picture);
    void SetToday(std::chrono::sys_days today);
    void SetHomeConfig(Json config);

private:
    enum class Tag { New = 0, Special = 1, None = 4, Hot = 5 };

    struct Entry {
        Pictures::Picture Picture;
        int AgeInDays = 0;
        Tag Badge = Tag::None;
        bool Locked = false;
    };

    struct Category {
        int Id;
        std::string Title;
        std::vector<size_t> Entries;
    };

    std::optional<size_t> IndexOf(const std::string& uuid) const;
    std::chrono::sys_days Today() const;
    Json Describe(const Entry& entry, const std::string& titles) const;
    Json Describe(size_t index) const;

    const std::string _baseUrl;
    mutable std::mutex _mutex;
    std::optional<std::chrono::sys_days> _today;
    Json _homeConfig;
    std::vector<Entry> _entries;
    std::vector<Category> _categories;  // "New", "For You", then the subjects
    std::vector<size_t> _recommended;
};

}  // namespace Velloran::Content
