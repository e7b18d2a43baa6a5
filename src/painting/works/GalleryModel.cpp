/*
 * Files each picture's uuid in one of two ordered lists, while a dictionary holds the shared
 * picture objects behind them. Loaded works are filtered once on entry, and later changes of
 * progress move uuids between the lists. Look-ups that find nothing give null or empty progress.
 */
#include "painting/works/GalleryModel.h"

#include <algorithm>
#include <set>

namespace Velloran {

void GalleryModel::InitGalleryData(UserPlayedData works) {
    _works = std::move(works);
    std::set<std::string> listed;
    // The completed list goes first, so a uuid that stands in both lists stays there and is
    // dropped from the other. A repeat within one list goes too.
    for (std::vector<std::string>* list : {&_works.LevelCompleted, &_works.LevelInProgress}) {
        std::erase_if(*list,
                      [&](const std::string& uuid) { return !GetLevelData(uuid) || !listed.insert(uuid).second; });
    }
}

void GalleryModel::UpdateLevel(const LevelDataPtr& level) {
    const std::string uuid = level->LevelUuid;
    if (level->LevelSave.IsNoProgress()) {
        std::erase(_works.LevelInProgress, uuid);
        std::erase(_works.LevelCompleted, uuid);
        _works.LevelDataDict.erase(uuid);
        return;
    }
    const bool completed = level->LevelSave.IsCompleted();
    // At a rate of 100 the uuid leaves the in-progress list, at 99 the completed one, so it never
    // stands in both.
    std::erase(completed ? _works.LevelInProgress : _works.LevelCompleted, uuid);
    std::vector<std::string>& list = completed ? _works.LevelCompleted : _works.LevelInProgress;
    if (std::ranges::find(list, uuid) == list.end()) {
        list.insert(list.begin(), uuid);
        _works.LevelDataDict[uuid] = level;
    }
}

void GalleryModel::PreAddLevel(const LevelDataPtr& level) {
    // A known uuid keeps its object, and with it the progress that others share.
    _works.LevelDataDict.try_emplace(level->LevelUuid, level);
}

LevelDataPtr GalleryModel::GetLevelData(const std::string& uuid) const {
    const auto found = _works.LevelDataDict.find(uuid);
    return found == _works.LevelDataDict.end() ? nullptr : found->second;
}

LevelSaveData GalleryModel::GetLevelSaveData(const std::string& uuid) const {
    const LevelDataPtr level = GetLevelData(uuid);
    return level ? level->LevelSave : LevelSaveData();
}

std::vector<LevelDataPtr> GalleryModel::GetAllRegisteredLevel() const {
    std::vector<LevelDataPtr> levels;
    for (const auto& [uuid, level] : _works.LevelDataDict) {
        levels.push_back(level);
    }
    return levels;
}

LevelDataPtr GalleryModel::At(const std::vector<std::string>& list, int index) const {
    return index >= 0 && index < std::ssize(list) ? GetLevelData(list[index]) : nullptr;
}

}  // namespace Velloran
