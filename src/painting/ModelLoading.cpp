/*
 * Asks the `GalleryModel` for the player's record on each call, and hands the given picture back,
 * null included, when there is none.
 */
#include "painting/ModelLoading.h"

#include "app/MainBus.h"
#include "painting/works/GalleryModel.h"

namespace Velloran {

LevelDataPtr ModelUserLevelData::GetLevelData(const std::string& levelUuid) const {
    return MainBus::Get<GalleryModel>().GetLevelData(levelUuid);
}

LevelDataPtr ModelUserLevelData::ConvertToUserLevelData(const LevelDataPtr& level) const {
    const LevelDataPtr stored = level ? GetLevelData(level->LevelUuid) : nullptr;
    return stored ? stored : level;
}

}  // namespace Velloran
