#pragma once

#include <optional>

#include <SDL.h>

#include "engine/input/EventSystem.h"

namespace Velloran {

/// The input that an SDL event stands for, if any. `windowSize` is in the window's own units and `pixelSize` in pixels.
std::optional<RawInput> TranslateInput(const SDL_Event& event, Vec2 windowSize, Vec2 pixelSize);

}  // namespace Velloran
