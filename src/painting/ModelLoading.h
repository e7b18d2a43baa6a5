#pragma once

#include <string>

#include "app/Singleton.h"
#include "painting/works/LevelData.h"

namespace Velloran {

/// Leads from a picture to the player's stored record of it. Main thread only.
class ModelUserLevelData : public QSingleton<ModelUserLevelData> {
public:
    /// Null when the player has no such picture.
    LevelDataPtr GetLevelData(const std::string& levelUuid) const;
    /// The stored record when there is one, else `level` itself.
    LevelDataPtr ConvertToUserLevelData(const LevelDataPtr& level) const;
};

/// Which picture the loading page shows. Main thread only.
class ModelLoading : public QSingleton<ModelLoading> {
public:
    /// Set and cleared by the loading page.
    bool IsShowLoading = false;
    std::string LevelUUID;

    LevelDataPtr GetCurrentLevelData() const { return ModelUserLevelData::Instance().GetLevelData(LevelUUID); }
};

}  // namespace Velloran
