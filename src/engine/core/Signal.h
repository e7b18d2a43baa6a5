#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Object.h"

namespace Velloran {

using Action = std::function<void()>;

/// Calls `action` unless it is empty.
inline void Invoke(const Action& action) {
    if (action) {
        action();
    }
}

/// A list of listeners, called in the order they were connected. A listener ends with its owner, and the owner stays
/// alive while it runs, so it can capture a plain `this`. Main thread only.
template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    void Connect(Object* owner, Listener listener) {
        DropEnded();
        _entries.push_back(std::make_shared<Entry>(Entry{WeakHandle<Object>(owner), std::move(listener)}));
    }

    /// The method's result, such as the task of a flow, is dropped.
    template <class Owner, class Base, class R, class... Params>
    void Connect(Owner* owner, R (Base::*method)(Params...)) {
        Connect(owner, [owner, method](Args... args) { (owner->*method)(args...); });
    }

    /// For listeners that live for the whole run, such as models and singletons.
    void ConnectForever(Listener listener) {
        _entries.push_back(std::make_shared<Entry>(Entry{std::nullopt, std::move(listener)}));
    }

    void Disconnect(const Object* owner) {
        std::erase_if(_entries,
                      [owner](const auto& entry) { return entry->Owner && entry->Owner->Lock().Get() == owner; });
    }

    /// Calls the listeners as they were when the call began, skipping those whose owner is gone by their turn.
    void Emit(Args... args) const {
        for (const auto& entry : std::vector(_entries)) {
            if (!entry->Owner) {
                entry->Call(args...);
            } else if (const auto owner = entry->Owner->Lock()) {
                entry->Call(args...);
            }
        }
    }

private:
    struct Entry {
        std::optional<WeakHandle<Object>> Owner;
        Listener Call;
    };

    void DropEnded() {
        std::erase_if(_entries, [](const auto& entry) { return entry->Owner && !entry->Owner->Lock(); });
    }

    std::vector<std::shared_ptr<Entry>> _entries;
};

}  // namespace Velloran
