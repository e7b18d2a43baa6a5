/*
 * Keeps the tree of root nodes and drives the hooks of components. Scheduled components run in
 * Update and LateUpdate through RunPhase; EndFrame then drops those without further per-frame work
 * and lets go of destroyed objects. Pause, focus and quit go through Broadcast to the running
 * components of active nodes, found by the same depth-first walk as the lookups.
 */
#include "engine/scene/Scene.h"

#include "engine/async/Waits.h"
#include "engine/core/Log.h"

namespace Velloran {
namespace {

Node* FindAmong(const std::vector<Handle<Node>>& nodes, const std::function<bool(const Node&)>& matches) {
    for (const Handle<Node>& node : nodes) {
        // An inactive node hides its whole subtree, so its children are not searched either.
        if (!node->ActiveInHierarchy()) {
            continue;
        }
        if (Node* found = matches(*node) ? node.Get() : FindAmong(node->Children(), matches)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace

Scene::Scene() {
    Registry::OnShutdown(ShutdownStep::DestroyScene, [this] { DestroyEverything(); });
}

Node& Scene::CreateRoot(std::string name) {
    return *_roots.emplace_back(std::make_shared<Node>(std::move(name)));
}

void Scene::KeepAcrossScenes(Node& node) {
    // Load looks at the flag on roots alone, so the mark has to climb to the top.
    if (node.Parent()) {
        KeepAcrossScenes(*node.Parent());
    } else {
        node._keptAcrossScenes = true;
    }
}

Task<> Scene::Load(std::function<void()> build) {
    co_await NextFrame();
    // Walks a copy, because destroying a root takes it out of `_roots`.
    for (const Handle<Node>& root : std::vector(_roots)) {
        if (!root->_keptAcrossScenes) {
            root->Destroy();
        }
    }
    build();
}

Node* Scene::FindWhere(const std::function<bool(const Node&)>& matches) const {
    return FindAmong(_roots, matches);
}

Node* Scene::Find(std::string_view name) const {
    return FindWhere([name](const Node& node) { return node.Name == name; });
}

void Scene::Schedule(Component& component) {
    // The flag keeps a component from being listed, and so run, twice.
    if (!std::exchange(component._scheduled, true)) {
        _scheduled.emplace_back(component);
    }
}

void Scene::KeepUntilEndOfFrame(Object& object) {
    _destroyed.emplace_back(object);
}

void Scene::RunPhase(void (Component::*hook)()) {
    // By index: hooks enable more components, which then take part in the same phase.
    for (std::size_t index = 0; index < _scheduled.size(); ++index) {
        // Refers to the component and not to its slot in the vector, which moves when a hook
        // schedules more.
        Component& component = *_scheduled[index];
        // Marked before the call, so OnStart is not repeated even if it throws.
        if (component._running && !std::exchange(component._started, true)) {
            Log::Guard([&] { component.OnStart(); });
        }
        // Asked again, because OnStart may have stopped the component.
        if (component._running) {
            Log::Guard([&] { (component.*hook)(); });
        }
    }
}

void Scene::Update() {
    RunPhase(&Component::OnUpdate);
}

void Scene::LateUpdate() {
    RunPhase(&Component::OnLateUpdate);
}

void Scene::EndFrame() {
    std::erase_if(_scheduled, [](const Handle<Component>& component) {
        // The flag must match membership in the list, or Schedule would refuse a component that
        // was dropped here.
        component->_scheduled = component->_running && (component->_updates || component->_lateUpdates);
        return !component->_scheduled;
    });
    // Releasing an object may hand over further ones. They land in the fresh vector and go in the
    // next round.
    while (!_destroyed.empty()) {
        const auto released = std::exchange(_destroyed, {});
    }
}

void Scene::Broadcast(const std::function<void(Component&)>& call) const {
    std::vector<Handle<Component>> components;
    FindWhere([&components](const Node& node) {
        components.insert(components.end(), node.Components().begin(), node.Components().end());
        // Never matching makes the search visit every active node.
        return false;
    });
    for (const Handle<Component>& component : components) {
        // An earlier call may have stopped this one; the collected handles still keep it in
        // memory.
        if (component->_running) {
            Log::Guard([&] { call(*component); });
        }
    }
}

void Scene::SendPause(bool paused) {
    Broadcast([paused](Component& component) { component.OnPause(paused); });
}

void Scene::SendFocus(bool focused) {
    Broadcast([focused](Component& component) { component.OnFocus(focused); });
}

void Scene::SendQuit() {
    Broadcast([](Component& component) { component.OnQuit(); });
}

void Scene::DestroyEverything() {
    // Ends only because Destroy removes the root from `_roots`.
    while (!_roots.empty()) {
        _roots.back()->Destroy();
    }
    EndFrame();
}

}  // namespace Velloran
