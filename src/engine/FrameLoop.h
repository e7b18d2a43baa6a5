#pragma once

#include "engine/core/Registry.h"

namespace Velloran {

/// The order of a frame, and the changes of the application's state. Whoever drives the engine, a window or a test,
/// calls this; drawing is theirs to do afterwards. Lives in the registry. Main thread only.
class FrameLoop {
public:
    static FrameLoop& Instance() { return Registry::Get<FrameLoop>(); }

    /// One frame: results from other threads, input, updates, waits, tweens, late updates. While the app is paused
    /// only results are taken in, so that saves go on.
    void Step();

    bool IsPaused() const { return _paused; }
    void SetPaused(bool paused);
    void SetFocused(bool focused);

    /// Tells the game that it ends, lets its saves finish and takes everything down.
    static void Quit();

private:
    bool _paused = false;
    bool _focused = true;
};

}  // namespace Velloran
