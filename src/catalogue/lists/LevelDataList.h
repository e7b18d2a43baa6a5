#pragma once

#include "catalogue/lists/PagedLevelList.h"

namespace Velloran {

/// The pictures of one library category, with any that were handed in for insertion. Owned by its `CategoryData`. Its
/// listener hears nothing while the list is empty. Main thread only.
class LevelDataList : public PagedLevelList {
public:
    static constexpr int UsualFetchCount = 48;

    LevelDataList(int id, std::string uuid, int fetchCount = UsualFetchCount);

    const int Id;
    const std::string Uuid;
    /// Kept here for the grid.
    float ScrollHeight = 0;
    /// Whether new entries may use the thumbnails shipped with the game.
    bool UseOfflineCache = false;

    /// The pictures go in once the list has entries, and again after each refresh: at the top for the position 0, else
    /// after the last picture tagged `New`.
    void SetInsertData(std::vector<LevelDataPtr> levels, int insertPosition);

protected:
    virtual void InsertLevel();

    bool _insertCompleted = false;

private:
    std::string CacheKey() const override;
    GetRequestPtr PageRequest(int count, int offset) override;
    LocalTime FirstFetchTime() const override { return MakeLocalTime({}); }
    void Append(const LibraryLevelStruct& record) override;
    void Clear() override;
    void OnFetchCompleted(bool refresh) override;

    std::optional<std::vector<LevelDataPtr>> _insertList;
    int _insertPosition = 0;
    std::size_t _indexLastNewTag = 0;
};

/// The list of "New" for a player who gets the For You pictures revealed in it.
class LevelDataListNew : public LevelDataList {
public:
    using LevelDataList::LevelDataList;

private:
    void InsertLevel() override;
};

}  // namespace Velloran
