/*
 * Hands actions from any thread to the main thread and counts the work still under way elsewhere.
 * Post fills a locked list that RunPosted empties once per frame, while tickets raise and lower a
 * count per kind that WaitUntilIdle blocks on.
 */
#include "engine/async/MainThread.h"

#include <condition_variable>
#include <map>
#include <mutex>
#include <vector>

#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/core/Registry.h"

namespace Velloran {
namespace {

struct PostedActions {
    std::mutex Mutex;
    std::vector<std::function<void()>> Actions;
};

struct WorkCounts {
    std::mutex Mutex;
    std::condition_variable Changed;
    std::map<BackgroundWork::Kind, int> Counts;
};

/// Tickets share the counts, since they may be released while the registry shuts down.
struct SharedWorkCounts {
    std::shared_ptr<WorkCounts> Counts = std::make_shared<WorkCounts>();
};

const std::shared_ptr<WorkCounts>& Work() {
    return Registry::Get<SharedWorkCounts>().Counts;
}

}  // namespace

void MainThread::Post(std::function<void()> action) {
    auto& posted = Registry::Get<PostedActions>();
    const std::lock_guard lock(posted.Mutex);
    posted.Actions.push_back(std::move(action));
}

bool MainThread::IsCurrent() {
    // On Linux and Android the first thread of a process has a thread ID equal to the process ID.
    return gettid() == getpid();
}

void MainThread::RunPosted() {
    auto& posted = Registry::Get<PostedActions>();
    std::vector<std::function<void()>> actions;
    {
        const std::lock_guard lock(posted.Mutex);
        // The swap lets the actions run without the lock, so they may call Post themselves; what
        // they add waits for the next call.
        actions.swap(posted.Actions);
    }
    for (const auto& action : actions) {
        Log::Guard(action);
    }
}

BackgroundWork::Ticket BackgroundWork::Begin(Kind kind) {
    const auto& work = Work();
    const std::lock_guard lock(work->Mutex);
    ++work->Counts[kind];
    // The pointer owns nothing. Its deleter lowers the count, and the captured copy keeps the
    // counts alive.
    return Ticket(work.get(), [work, kind](void*) {
        const std::lock_guard lock(work->Mutex);
        --work->Counts[kind];
        work->Changed.notify_all();
    });
}

bool BackgroundWork::IsIdle(Kind kind) {
    const std::lock_guard lock(Work()->Mutex);
    return Work()->Counts[kind] == 0;
}

void BackgroundWork::WaitUntilIdle(Kind kind) {
    WorkCounts& work = *Work();
    std::unique_lock lock(work.Mutex);
    work.Changed.wait(lock, [&] { return work.Counts[kind] == 0; });
}

}  // namespace Velloran
