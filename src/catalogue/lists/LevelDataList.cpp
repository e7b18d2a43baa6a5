/*
 * Fills a category's list from the service and mixes in pictures from elsewhere. When a fetch
 * completes, the insertion runs before the base class's completion step, and a flag keeps it from
 * being repeated until `Clear` resets it. `LevelDataListNew` puts in the For You batches that are
 * due first.
 */
#include "catalogue/lists/LevelDataList.h"

#include "app/MainBus.h"
#include "app/state/PreferenceKeys.h"
#include "catalogue/api/ApiModel.h"
#include "catalogue/lists/ModelForYou.h"

namespace Velloran {

// The base is built first and reads `uuid` before the last initialiser moves it away.
LevelDataList::LevelDataList(int id, std::string uuid, int fetchCount)
    : PagedLevelList({.LogName = "LevelDataList",
                      .RequestName = "Get level",
                      .LastFetchKey = PreferenceKey::LastFetchPrefix + uuid,
                      .FetchCount = fetchCount}),
      Id(id),
      Uuid(std::move(uuid)) {}

void LevelDataList::SetInsertData(std::vector<LevelDataPtr> levels, int insertPosition) {
    _insertList = std::move(levels);
    _insertPosition = insertPosition;
    _logger.Log("Insert Set");
    OnFetchCompleted(true);
}

void LevelDataList::InsertLevel() {
    if (_insertCompleted || !_insertList) {
        return;
    }
    const std::size_t position = _insertPosition == 0 ? 0 : std::min(_indexLastNewTag, _dataList.size());
    _dataList.insert(_dataList.begin() + static_cast<std::ptrdiff_t>(position), _insertList->begin(),
                     _insertList->end());
    _logger.Log(fmt::format("Insert:{}  Sum:{}", _insertList->size(), _dataList.size()));
    _insertCompleted = true;
}

std::string LevelDataList::CacheKey() const {
    return MainBus::Get<ApiModel>().GetApiLevelListKey(Uuid);
}

GetRequestPtr LevelDataList::PageRequest(int count, int offset) {
    return ApiModel::MakeRequest(MainBus::Get<ApiModel>().GetApiLevelListUrl(Id, count, offset));
}

void LevelDataList::Append(const LibraryLevelStruct& record) {
    _dataList.push_back(LevelEntries::RefreshOrCreate(record, UseOfflineCache));
    if (_dataList.back()->LevelTag == LevelTagType::New) {
        // One past the tagged picture: tags at 0 and 2 give 3, so an insertion goes right behind
        // the second.
        _indexLastNewTag = _dataList.size();
    }
}

void LevelDataList::Clear() {
    PagedLevelList::Clear();
    _insertCompleted = false;
}

void LevelDataList::OnFetchCompleted(bool refresh) {
    if (!_dataList.empty()) {
        InsertLevel();
        PagedLevelList::OnFetchCompleted(refresh);
    }
}

void LevelDataListNew::InsertLevel() {
    if (!_insertCompleted) {
        ModelForYou::Instance().HandleForYouList(_dataList);
    }
    LevelDataList::InsertLevel();
    // The base sets the flag only if pictures were handed in; without this line, the next page
    // would add the For You batches again.
    _insertCompleted = true;
}

}  // namespace Velloran
