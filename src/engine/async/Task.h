#pragma once

#include <optional>
#include <type_traits>
#include <utility>

#include "engine/async/Coroutine.h"

namespace Velloran {

template <class T = void>
class Task;
template <class T = void>
class TaskSource;

namespace Detail {

template <class T>
struct TypedTaskState : TaskState {
    std::optional<T> Value;
};

template <>
struct TypedTaskState<void> : TaskState {};

template <class T>
class PromiseResult {
public:
    void return_value(T value) { _state->Value.emplace(std::move(value)); }

protected:
    std::shared_ptr<TypedTaskState<T>> _state = std::make_shared<TypedTaskState<T>>();
};

template <>
class PromiseResult<void> {
public:
    void return_void() {}

protected:
    std::shared_ptr<TypedTaskState<void>> _state = std::make_shared<TypedTaskState<void>>();
};

template <class T>
class Promise : public PromiseResult<T> {
public:
    Promise() = default;

    /// A member coroutine of a shared object keeps that object alive.
    template <class Self, class... Args>
        requires requires(Self& self) { self.weak_from_this().lock(); }
    Promise(Self& self, Args&...) : _owner(self.weak_from_this().lock()) {}

    /// Runs after the body's locals are gone, whether the body ended or was stopped.
    ~Promise() {
        Frame->Forget();
        TaskState::Finish(std::move(this->_state));
    }

    Task<T> get_return_object() {
        Frame = Coroutine::Track(std::coroutine_handle<Promise>::from_promise(*this));
        this->_state->Runner = Frame;
        return Task<T>(this->_state);
    }
    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_never final_suspend() noexcept { return {}; }
    void unhandled_exception() { this->_state->Error = std::current_exception(); }

    std::shared_ptr<Coroutine> Frame;

private:
    std::shared_ptr<const void> _owner;
};

template <class T>
struct Awaiter {
    bool await_ready() const {
        if (State) {
            State->Start();
        }
        return !State || State->Done;
    }

    template <class U>
    void await_suspend(std::coroutine_handle<Promise<U>> handle) const {
        const auto frame = handle.promise().Frame;
        State->Waiters.push_back(frame);
        frame->Suspend();
    }

    T await_resume() const {
        if (State) {
            State->RethrowError();
        }
        if constexpr (!std::is_void_v<T>) {
            if constexpr (std::is_copy_constructible_v<T>) {
                if (State.use_count() > 1) {
                    return *State->Value;
                }
            }
            return std::move(*State->Value);
        }
    }

    std::shared_ptr<TypedTaskState<T>> State;
};

}  // namespace Detail

/// The outcome of a flow that may wait. A coroutine returning one starts at once and runs to its first real wait.
/// Dropping the task does not stop it: calling without `co_await` is "start without waiting", and an exception that
/// nobody awaits is logged. Tasks can be copied, and awaited by many and more than once. Main thread only.
///
/// A coroutine takes its parameters by value, and is never a capturing lambda: references die at the first wait.
template <class T>
class Task {
public:
    using promise_type = Detail::Promise<T>;

    /// A task that is already complete.
    Task()
        requires std::is_void_v<T>
    = default;

    /// A task that calls `start` when it is first awaited.
    static Task Deferred(std::function<Task()> start) {
        auto state = std::make_shared<State>();
        state->DeferredStart = [start = std::move(start), weak = std::weak_ptr(state)] { Relay(start, weak.lock()); };
        return Task(std::move(state));
    }

    bool IsCompleted() const { return !_state || _state->Done; }

    /// Starts a deferred task without waiting for it.
    void Start() const {
        if (_state) {
            _state->Start();
        }
    }

    /// Ends the coroutine at its current wait, or at its next one if it is running. Whoever awaits it resumes.
    void Stop() const
        requires std::is_void_v<T>
    {
        if (const auto runner = _state ? _state->Runner.lock() : nullptr) {
            runner->Stop();
        }
    }

    Detail::Awaiter<T> operator co_await() const& { return {_state}; }
    Detail::Awaiter<T> operator co_await() && { return {std::move(_state)}; }

private:
    using State = Detail::TypedTaskState<T>;
    friend promise_type;
    friend TaskSource<T>;

    explicit Task(std::shared_ptr<State> state) : _state(std::move(state)) {}

    static Task<> Relay(std::function<Task()> start, std::shared_ptr<State> state);

    std::shared_ptr<State> _state;
};

template <class T>
Task<> Task<T>::Relay(std::function<Task()> start, std::shared_ptr<State> state) {
    try {
        if constexpr (std::is_void_v<T>) {
            co_await start();
        } else {
            state->Value.emplace(co_await start());
        }
    } catch (...) {
        state->Error = std::current_exception();
    }
    Detail::TaskState::Finish(std::move(state));
}

/// Completes a task by hand, once. The waiters resume inside `Complete`, in the order they came. Copies share the
/// task. Main thread only.
template <class T>
class TaskSource {
public:
    Task<T> GetTask() const { return Task<T>(_state); }
    bool IsCompleted() const { return _state->Done; }
    /// Whether anybody besides this source could still see the outcome.
    bool IsObserved() const { return _state.use_count() > 1; }

    /// Takes the value, unless `T` is void. False, and no effect, when the task was complete already.
    template <class... Value>
        requires(sizeof...(Value) == (std::is_void_v<T> ? 0 : 1))
    bool Complete(Value&&... value) const {
        if (_state->Done) {
            return false;
        }
        if constexpr (!std::is_void_v<T>) {
            _state->Value.emplace(std::forward<Value>(value)...);
        }
        Detail::TaskState::Finish(_state);
        return true;
    }

    void Fail(std::exception_ptr error) const {
        if (!_state->Done) {
            _state->Error = std::move(error);
            Detail::TaskState::Finish(_state);
        }
    }

private:
    std::shared_ptr<Detail::TypedTaskState<T>> _state = std::make_shared<Detail::TypedTaskState<T>>();
};

}  // namespace Velloran
