/*
 * Keeps a list of the live coroutine frames and lets just the suspended ones be resumed or
 * destroyed. Destroying or completing a frame runs its promise's destructor, which calls Forget
 * and then Finish. Finish resumes the waiters directly, nested in its own call, unless the
 * shutdown has begun.
 */
#include "engine/async/Coroutine.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Registry.h"

namespace Velloran::Detail {
namespace {

class LiveCoroutines {
public:
    LiveCoroutines() {
        Registry::OnShutdown(ShutdownStep::DestroyTasks, [this] {
            Closing = true;
            StopAll();
            // Tearing the scene down can start more.
            Registry::OnShutdown(ShutdownStep::DestroyScene, [this] { StopAll(); });
        });
    }

    std::list<Coroutine*> Frames;
    bool Closing = false;

private:
    void StopAll() {
        // Ends because destroying a frame erases its entry through Forget, so the listed frames
        // have to be suspended by now.
        while (!Frames.empty()) {
            Frames.back()->Stop();
        }
    }
};

LiveCoroutines& Live() {
    return Registry::Get<LiveCoroutines>();
}

}  // namespace

std::shared_ptr<Coroutine> Coroutine::Track(std::coroutine_handle<> frame) {
    auto coroutine = std::make_shared<Coroutine>();
    coroutine->_frame = frame;
    coroutine->_listed = Live().Frames.insert(Live().Frames.end(), coroutine.get());
    return coroutine;
}

void Coroutine::Forget() {
    Live().Frames.erase(_listed);
    _suspended = false;
}

void Coroutine::Suspend() {
    _suspended = true;
    // Carries out a stop that was requested while the frame ran. The awaiter holds its own pointer
    // to this object, which therefore outlives the frame.
    if (_stopRequested) {
        Stop();
    }
}

void Coroutine::Resume() {
    if (_suspended && !Live().Closing) {
        _suspended = false;
        _frame.resume();
    }
}

void Coroutine::Stop() {
    _stopRequested = true;
    // The flag is cleared first, so a nested Stop during the destruction cannot destroy the frame
    // twice.
    if (std::exchange(_suspended, false)) {
        _frame.destroy();
    }
}

TaskState::~TaskState() {
    if (Error && !ErrorSeen) {
        Log::Guard([this] { RethrowError(); });
    }
}

void TaskState::Start() {
    if (DeferredStart) {
        std::exchange(DeferredStart, nullptr)();
    }
}

void TaskState::RethrowError() {
    if (Error) {
        ErrorSeen = true;
        std::rethrow_exception(Error);
    }
}

void TaskState::Finish(std::shared_ptr<TaskState> state) {
    state->Done = true;
    const auto waiters = std::exchange(state->Waiters, {});
    // Let go first: an awaiter that is the last to hold the state takes the value instead of copying it.
    state.reset();
    for (const auto& waiter : waiters) {
        if (const auto coroutine = waiter.lock()) {
            coroutine->Resume();
        }
    }
}

}  // namespace Velloran::Detail
