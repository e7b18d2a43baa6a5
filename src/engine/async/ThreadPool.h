#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/async/MainThread.h"
#include "engine/async/Task.h"

namespace Velloran {

/// The threads for blocking and heavy steps; use it through `RunOnPool` and `RunInOrder`. It lives in the registry.
/// At shutdown every job is finished, and the flows that wait for them run on, before the threads join.
class ThreadPool {
public:
    ThreadPool();

    /// Jobs with the same non-empty `lane` run one at a time, in the order given. Main thread only.
    Task<> Run(std::string lane, std::function<void()> work);

private:
    struct Job {
        std::string Lane;
        std::function<void()> Work;
        TaskSource<> Done;
        BackgroundWork::Ticket Ticket;
    };

    void Serve();
    std::optional<Job> TakeJob();
    void Drain();
    void Join();

    std::mutex _mutex;
    std::condition_variable _changed;
    std::deque<Job> _queue;
    std::set<std::string> _busyLanes;
    bool _stopping = false;
    /// Jobs whose end the main thread has not seen yet.
    int _outstanding = 0;
    std::vector<std::thread> _threads;
};

namespace Detail {
Task<> RunJob(std::string lane, std::function<void()> work);
}

/// Like `RunOnPool`, but after all earlier work of the same `lane`, such as the path of a file.
template <class Work, class R = std::invoke_result_t<Work&>>
Task<R> RunInOrder(std::string lane, Work work) {
    const auto shared = std::make_shared<Work>(std::move(work));
    if constexpr (std::is_void_v<R>) {
        co_await Detail::RunJob(std::move(lane), [shared] { (*shared)(); });
    } else {
        const auto result = std::make_shared<std::optional<R>>();
        co_await Detail::RunJob(std::move(lane), [shared, result] { result->emplace((*shared)()); });
        co_return std::move(**result);
    }
}

/// Runs `work` on the thread pool and gives its result, or its exception, on the main thread in a later frame.
/// The work takes values and returns a value; it never touches a model, a node or the preferences.
template <class Work>
auto RunOnPool(Work work) {
    return RunInOrder({}, std::move(work));
}

}  // namespace Velloran
