#pragma once

#include <deque>

#include "engine/async/Task.h"

namespace Velloran {

/// Holds fetches back while too many run, and admits them in the order they came. A fetch is admitted while at most
/// `limit` are running, so one more than the limit run at once. Owned by `NetworkSystem`. Main thread only.
class RequestSlots {
public:
    /// The limit may change; that shows at the next `Enter` or `Leave`.
    explicit RequestSlots(const int& limit) : _limit(limit) {}

    int Running() const { return _running; }

    /// Completes when the caller holds a slot, which it must give back with `Leave`.
    Task<> Enter() {
        const Task<> admitted = _waiting.emplace_back().GetTask();
        Admit();
        return admitted;
    }

    void Leave() {
        --_running;
        Admit();
    }

private:
    void Admit() {
        while (!_waiting.empty() && _running <= _limit) {
            const TaskSource<> next = std::move(_waiting.front());
            _waiting.pop_front();
            ++_running;
            next.Complete();
        }
    }

    const int& _limit;
    int _running = 0;
    std::deque<TaskSource<>> _waiting;
};

}  // namespace Velloran
