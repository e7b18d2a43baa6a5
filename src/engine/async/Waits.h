#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/async/Task.h"

namespace Velloran {

// These waits end in a later frame, after the components' `OnUpdate`, in the order they began. Main thread only.

Task<> NextFrame();
Task<> DelayFrames(int frames);
/// In game time, which stops while the app is paused.
Task<> Delay(int milliseconds);
Task<> DelaySeconds(double seconds);

/// Asks `condition` at once and then every frame, for as long as somebody waits.
Task<> WaitUntil(std::function<bool()> condition);

/// Starts the deferred tasks in order and waits for every task; then rethrows the first exception, if any.
Task<> WhenAll(std::vector<Task<>> tasks);

/// Waits for the first task to end, and gives its index. The others go on.
Task<int> WhenAny(std::vector<Task<>> tasks);

/// The same task without its value, for `WhenAll` and `WhenAny`.
template <class T>
Task<> WithoutResult(Task<T> task) {
    co_await task;
}

/// Tells a flow that its result is no longer wanted. Copies share the flag. Main thread only.
class CancellationToken {
public:
    void Cancel() const { *_cancelled = true; }
    bool IsCancelled() const { return *_cancelled; }

private:
    std::shared_ptr<bool> _cancelled = std::make_shared<bool>(false);
};

/// Ends the waits that are due. For the frame loop.
void ResumeDueWaits();

}  // namespace Velloran
