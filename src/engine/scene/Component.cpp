/*
 * Turns a component's state into paired enable and disable hooks, and ties its routines to that
 * state. Changes go through `Refresh`, which compares the wanted state with `_running` and acts
 * only on a difference.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/core/Redraw.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace Velloran {

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    Refresh();
}

void Component::Refresh() {
    const bool running = _created && _enabled && !IsDestroyed() && _node->ActiveInHierarchy();
    if (running == _running) {
        return;
    }
    // Stored before the hooks run, so a hook that changes the state again enters a nested
    // `Refresh` that compares correctly.
    _running = running;
    RequestRedraw();
    if (running) {
        Scene::Instance().Schedule(*this);
        Log::Guard([this] { OnEnable(); });
    } else {
        Log::Guard([this] { OnDisable(); });
        StopRoutinesWhere([](const std::string&) { return true; });
    }
}

void Component::Destroy() {
    if (IsDestroyed()) {
        return;
    }
    // Must come first, since the node's handle is dropped below. Marking then makes `Refresh` run
    // the disable hook.
    Scene::Instance().KeepUntilEndOfFrame(*this);
    MarkDestroyed();
    Refresh();
    // Routines started while the component was disabled are still there, as `Refresh` returned
    // early.
    StopRoutinesWhere([](const std::string&) { return true; });
    Log::Guard([this] { OnDestroy(); });
    std::erase(_node->_components, Handle<Component>(this));
}

Task<> Component::StartRoutine(Task<> routine, std::string name) {
    if (IsDestroyed()) {
        routine.Stop();
    } else {
        std::erase_if(_routines, [](const Routine& other) { return other.Flow.IsCompleted(); });
        _routines.push_back({std::move(name), routine});
    }
    return routine;
}

void Component::StopRoutine(const std::string& name) {
    StopRoutinesWhere([&name](const std::string& other) { return other == name; });
}

void Component::StopRoutinesWhere(const std::function<bool(const std::string&)>& matches) {
    // Whoever awaits a routine resumes as it stops, and may start others.
    for (const Routine& routine : std::vector(_routines)) {
        if (matches(routine.Name)) {
            routine.Flow.Stop();
        }
    }
}

}  // namespace Velloran
