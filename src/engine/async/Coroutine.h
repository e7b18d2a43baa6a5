#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <list>
#include <memory>
#include <vector>

/// The machinery behind `Task`. Nothing outside this folder uses it.
namespace Velloran::Detail {

/// One coroutine frame. Everyone who might resume it holds it weakly, so a frame that was stopped, or destroyed at
/// shutdown, is simply never resumed.
class Coroutine {
public:
    /// Lists the frame among the live ones, until `Forget`.
    static std::shared_ptr<Coroutine> Track(std::coroutine_handle<> frame);
    void Forget();

    /// Called as the frame suspends. It may destroy the frame.
    void Suspend();
    void Resume();
    /// Destroys the frame: at once when it is suspended, else at its next wait.
    void Stop();

private:
    std::coroutine_handle<> _frame;
    std::list<Coroutine*>::iterator _listed;
    bool _suspended = false;
    bool _stopRequested = false;
};

/// What a task's producer and its awaiters share, apart from the value.
struct TaskState {
    TaskState() = default;
    TaskState(const TaskState&) = delete;
    TaskState& operator=(const TaskState&) = delete;
    /// Logs an exception that nobody got to see.
    ~TaskState();

    /// Starts a deferred task; nothing for any other.
    void Start();
    void RethrowError();
    /// Marks the task as done and resumes its waiters in order.
    static void Finish(std::shared_ptr<TaskState> state);

    bool Done = false;
    bool ErrorSeen = false;
    std::exception_ptr Error;
    std::function<void()> DeferredStart;
    std::weak_ptr<Coroutine> Runner;
    std::vector<std::weak_ptr<Coroutine>> Waiters;
};

}  // namespace Velloran::Detail
