#pragma once

#include "engine/scene/Component.h"

namespace Velloran {

/// Hands the patterns of the highlight styles to `ConfigModel` once the game is ready. Part of the main scene.
class HighlightConfigController : public Component {
protected:
    void OnStart() override { HandOverPatterns(); }

private:
    Task<> HandOverPatterns();
};

}  // namespace Velloran
