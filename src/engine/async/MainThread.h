#pragma once

#include <functional>
#include <memory>

namespace Velloran {

/// The road back from other threads.
namespace MainThread {

/// Has `action` run on the main thread at the start of the next frame, in the order posted. This also goes on while
/// the app is paused. Safe on any thread.
void Post(std::function<void()> action);

/// Whether this is the thread that runs the frames.
bool IsCurrent();

/// Runs what was posted so far. For the frame loop.
void RunPosted();

}  // namespace MainThread

/// Marks something under way on another thread that will post its result to the main thread. Release it after
/// posting. Shutdown waits for local work, and tests wait for both kinds before they step the clock.
class BackgroundWork {
public:
    enum class Kind { Local, Network };

    /// The work lasts until the last copy of the ticket is gone. Safe on any thread.
    using Ticket = std::shared_ptr<void>;
    static Ticket Begin(Kind kind);

    static bool IsIdle(Kind kind);
    static void WaitUntilIdle(Kind kind);
};

}  // namespace Velloran
