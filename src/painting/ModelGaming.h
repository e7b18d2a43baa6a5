#pragma once

#include "app/Singleton.h"
#include "painting/works/LevelData.h"

namespace Velloran {

/// Opens, hides, rebuilds and closes the painting page, and runs its saves.
class ModelGaming : public QSingleton<ModelGaming> {
public:
    // TODO: run the painting page.
    LevelDataPtr CurrentLevelData() const { return nullptr; }
    Task<> ShowGamingAsync() { return {}; }
};

}  // namespace Velloran
