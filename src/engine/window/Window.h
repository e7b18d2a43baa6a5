#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Device.h"
#include "engine/core/Math.h"
#include "engine/core/Result.h"
#include "engine/gfx/Bitmap.h"

namespace Velloran {

/// The desktop window, with its OpenGL ES 3 context and its input. `main` owns it, and keeps it until after the
/// registry's shutdown, which needs the context. Main thread only.
class Window : public Shell {
public:
    /// Without a size the window is shaped like a phone and fits the display. Fills in `Screen`, and provides itself
    /// as the `Shell`.
    static Result<std::shared_ptr<Window>> Open(const std::string& title, std::optional<Vec2i> size);

    /// Runs frames until the window is closed, SIGINT or SIGTERM arrives, or the game asks to quit. It draws only the
    /// frames in which something changed, and sleeps between frames.
    virtual void Run(const std::function<void()>& beforeFrame) = 0;

    /// `icon` holds RGBA32 pixels.
    virtual void SetIcon(Bitmap icon) = 0;

    /// Brings the window to the front, also from being minimised.
    virtual void Raise() = 0;
};

}  // namespace Velloran
