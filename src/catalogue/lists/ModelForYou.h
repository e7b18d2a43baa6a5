#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/Singleton.h"
#include "app/state/PreferenceKeys.h"
#include "catalogue/lists/LevelEntries.h"

namespace Velloran {

/// Gives a new player the "For You" pictures day by day inside "New", in place of a category of their own. The list is
/// downloaded once, on the first run, and whoever has it keeps the feature. Times are whole seconds on the local wall
/// clock. A singleton. Main thread only.
class ModelForYou : public QSingleton<ModelForYou> {
public:
    static constexpr int MAX_LOAD_COUNT = 200;

    /// Keeps the id when the title is "For You".
    void SetForYouCategoryId(const std::string& title, int id);
    /// The last step of a launch: loads the list and, when the feature is on, reworks the library's categories.
    Task<> Init();
    bool IsOpen() const;

    /// Inserts the batches that are due into the pictures of "New".
    void HandleForYouList(std::vector<LevelDataPtr>& levels);
    /// Whether the picture, shown in the category `title`, was revealed today.
    bool IsNeedShowForYouNewTag(const std::string& title, const LevelData& data) const;

    /// When the batch of that day is due, counted from 0 at the first use; 0 when the feature is off.
    std::int64_t GetInsertCacheTime(int index) const;
    /// The stored sizes of the batches, such as "10,5,5".
    std::string GetForYouDailyUpdateQuantity() const;
    static std::string GetListCacheKey() { return "cache_for_you_list"; }
    static std::string GetTimeCacheKey(int index) { return PreferenceKey::ForYouCachePrefix + std::to_string(index); }

private:
    bool IsChangeNew(const std::string& title) const;
    void LoadDayNumbers();
    Task<> LoadCacheData();
    Task<> LoadHttpData();
    Task<> DeserializeData(Bytes answer);
    void HandleLibraryModelData();

    std::vector<int> _dayNumbers;
    int _categoryId = 0;
    std::optional<std::vector<LevelDataPtr>> _forYouData;
};

}  // namespace Velloran
