#include "engine/async/Waits.h"

#include <list>

#include "engine/core/Registry.h"
#include "engine/core/Time.h"

namespace Velloran {
namespace {

/// Frame times are summed in floating point; without this a wait of whole frames could take one more.
constexpr double TimeTolerance = 1e-6;

struct Wait {
    int Frame;
    std::function<bool()> IsDue;
    TaskSource<> Source;
};

struct PendingWaits {
    std::list<Wait> Waits;
};

Task<> AddWait(std::function<bool()> isDue) {
    auto& waits = Registry::Get<PendingWaits>().Waits;
    waits.push_back({Time::FrameCount(), std::move(isDue), {}});
    return waits.back().Source.GetTask();
}

/// True when the wait is over.
bool Poll(const Wait& wait) {
    // Nobody is left to wait, and what the condition refers to may be gone with them.
    if (!wait.Source.IsObserved()) {
        return true;
    }
    try {
        return wait.Frame < Time::FrameCount() && wait.IsDue() && wait.Source.Complete();
    } catch (...) {
        wait.Source.Fail(std::current_exception());
        return true;
    }
}

Task<> ReportEnd(Task<> task, int index, TaskSource<int> first) {
    try {
        co_await task;
    } catch (...) {
        if (first.IsCompleted()) {
            throw;
        }
        first.Fail(std::current_exception());
    }
    first.Complete(index);
}

}  // namespace

Task<> NextFrame() {
    return DelayFrames(1);
}

Task<> DelayFrames(int frames) {
    return AddWait([due = Time::FrameCount() + frames] { return Time::FrameCount() >= due; });
}

Task<> Delay(int milliseconds) {
    return DelaySeconds(milliseconds / 1000.0);
}

Task<> DelaySeconds(double seconds) {
    return AddWait([due = Time::GameTime() + seconds - TimeTolerance] { return Time::GameTime() >= due; });
}

Task<> WaitUntil(std::function<bool()> condition) {
    return condition() ? Task<>() : AddWait(std::move(condition));
}

Task<> WhenAll(std::vector<Task<>> tasks) {
    for (const Task<>& task : tasks) {
        task.Start();
    }
    for (const Task<>& task : tasks) {
        try {
            co_await task;
        } catch (...) {
            // Rethrown below, once the rest have ended too.
        }
    }
    for (const Task<>& task : tasks) {
        co_await task;
    }
}

Task<int> WhenAny(std::vector<Task<>> tasks) {
    const TaskSource<int> first;
    for (std::size_t index = 0; index < tasks.size(); ++index) {
        ReportEnd(tasks[index], static_cast<int>(index), first);
    }
    return first.GetTask();
}

void ResumeDueWaits() {
    Registry::Get<PendingWaits>().Waits.remove_if(Poll);
}

}  // namespace Velloran
