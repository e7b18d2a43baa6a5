#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Registry.h"
#include "engine/core/Signal.h"

namespace Velloran {

/// Base of the models and systems that an `Architecture` owns.
class ArchitecturePart {
public:
    virtual ~ArchitecturePart() = default;

    /// Runs on registration or, for what is registered inside the architecture's `Init`, right after that.
    virtual void OnFrameworkInit() {}
};

/// A request as an object; see `Architecture::SendCommand`.
class Command {
public:
    virtual ~Command() = default;
    virtual void Execute() = 0;
};

/// Owns an application's models and systems, one of each type, and carries its typed events and commands. `Derived`
/// is the application's own class; its one instance lives in the registry. Main thread only.
template <class Derived>
class Architecture {
public:
    virtual ~Architecture() {
        while (!_parts.empty()) {
            _parts.pop_back();
        }
    }

    /// The first use creates the object and runs `Init`.
    static Derived& Instance() {
        if (Derived* found = Registry::Find<Derived>()) {
            return *found;
        }
        Derived& made = Registry::Get<Derived>();
        static_cast<Architecture&>(made).Initialise();
        return made;
    }

    template <class T>
    T& Register(std::unique_ptr<T> part) {
        T& result = *part;
        _partsByType[typeid(T)] = &result;
        _parts.push_back(std::move(part));
        if (_initialised) {
            result.OnFrameworkInit();
        }
        return result;
    }

    /// The registered model or system of type `T`. The reference stays good for the whole run.
    template <class T>
    static T& Get() {
        const auto& parts = Instance()._partsByType;
        const auto found = parts.find(typeid(T));
        if (found == parts.end()) {
            throw std::logic_error(std::string("Not registered: ") + typeid(T).name());
        }
        return static_cast<T&>(*found->second);
    }

    /// The listeners of one kind of event: `Event<Opened>().Connect(this, &Page::OnOpened)`.
    template <class E>
    static Signal<const E&>& Event() {
        auto& signal = Instance()._events[typeid(E)];
        if (!signal) {
            signal = std::make_shared<Signal<const E&>>();
        }
        return *static_cast<Signal<const E&>*>(signal.get());
    }

    template <class E>
    static void SendEvent(const E& event) {
        Event<E>().Emit(event);
    }

    template <std::derived_from<Command> C>
    static void SendCommand() {
        C().Execute();
    }

protected:
    virtual void Init() = 0;

private:
    void Initialise() {
        Init();
        for (std::size_t index = 0; index < _parts.size(); ++index) {
            _parts[index]->OnFrameworkInit();
        }
        _initialised = true;
    }

    std::unordered_map<std::type_index, std::shared_ptr<void>> _events;
    std::unordered_map<std::type_index, ArchitecturePart*> _partsByType;
    std::vector<std::unique_ptr<ArchitecturePart>> _parts;
    bool _initialised = false;
};

}  // namespace Velloran
