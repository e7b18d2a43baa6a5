/*
 * Runs jobs on a few worker threads and reports each end on the main thread. Run queues a job, a
 * worker takes it in TakeJob, and Serve posts the outcome, which completes the task. At shutdown
 * Drain finishes the jobs and Join then ends the threads.
 */
#include "engine/async/ThreadPool.h"

#include <algorithm>

#include "engine/core/Registry.h"

namespace Velloran {
namespace {

constexpr unsigned FewestThreads = 3;
constexpr unsigned MostThreads = 6;

}  // namespace

ThreadPool::ThreadPool() {
    // The concurrency may be reported as 0 when it is unknown, which gives 3 threads; 8 cores give
    // 6.
    const unsigned count = std::clamp(std::thread::hardware_concurrency(), FewestThreads, MostThreads);
    for (unsigned index = 0; index < count; ++index) {
        _threads.emplace_back([this] { Serve(); });
    }
    Registry::OnShutdown(ShutdownStep::FinishWork, [this] { Drain(); });
    Registry::OnShutdown(ShutdownStep::JoinThreads, [this] { Join(); });
}

Task<> ThreadPool::Run(std::string lane, std::function<void()> work) {
    const TaskSource<> done;
    ++_outstanding;
    const std::lock_guard lock(_mutex);
    _queue.push_back({std::move(lane), std::move(work), done, BackgroundWork::Begin(BackgroundWork::Kind::Local)});
    _changed.notify_one();
    return done.GetTask();
}

std::optional<ThreadPool::Job> ThreadPool::TakeJob() {
    std::unique_lock lock(_mutex);
    while (!_stopping) {
        // Takes the oldest job whose lane is free, which keeps the order within a lane. With lane
        // A busy and A, B queued, B goes first. An empty lane is never marked busy.
        const auto ready =
            std::ranges::find_if(_queue, [this](const Job& job) { return !_busyLanes.contains(job.Lane); });
        if (ready == _queue.end()) {
            _changed.wait(lock);
            continue;
        }
        Job job = std::move(*ready);
        _queue.erase(ready);
        if (!job.Lane.empty()) {
            _busyLanes.insert(job.Lane);
        }
        return job;
    }
    return std::nullopt;
}

void ThreadPool::Serve() {
    while (std::optional<Job> job = TakeJob()) {
        std::exception_ptr error;
        try {
            job->Work();
        } catch (...) {
            error = std::current_exception();
        }
        // What the work captured is released on the main thread, where it came from.
        MainThread::Post(
            [this, work = std::exchange(job->Work, nullptr), done = std::move(job->Done), error = std::move(error)] {
                --_outstanding;
                if (error) {
                    done.Fail(error);
                } else {
                    done.Complete();
                }
            });
        // Freeing a lane makes at most one more job ready, and this thread looks for it next, so
        // nobody is notified. The ticket goes with the job after this, once the result is posted.
        const std::lock_guard lock(_mutex);
        _busyLanes.erase(job->Lane);
    }
}

void ThreadPool::Drain() {
    // Repeats because flows resumed by RunPosted may hand in further jobs.
    while (_outstanding > 0) {
        BackgroundWork::WaitUntilIdle(BackgroundWork::Kind::Local);
        MainThread::RunPosted();
    }
}

void ThreadPool::Join() {
    // Other steps of the shutdown may have handed in last jobs.
    Drain();
    {
        // Set under the lock, so a worker cannot miss the change between its check and its wait.
        const std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _changed.notify_all();
    for (std::thread& thread : _threads) {
        thread.join();
    }
}

Task<> Detail::RunJob(std::string lane, std::function<void()> work) {
    return Registry::Get<ThreadPool>().Run(std::move(lane), std::move(work));
}

}  // namespace Velloran
