#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Registry.h"
#include "engine/scene/Node.h"

namespace Velloran {

/// Owns the root nodes and runs their components' hooks. Lives in the registry. Main thread only.
class Scene {
public:
    static Scene& Instance() { return Registry::Get<Scene>(); }
    Scene();

    Node& CreateRoot(std::string name);
    const std::vector<Handle<Node>>& Roots() const { return _roots; }

    /// Spares the root above `node` when another scene is loaded.
    void KeepAcrossScenes(Node& node);
    /// In the next frame, destroys the roots that are not kept and calls `build` to make the new ones.
    Task<> Load(std::function<void()> build);

    /// The first active node, depth first, for which `matches` holds; or null.
    Node* FindWhere(const std::function<bool(const Node&)>& matches) const;
    Node* Find(std::string_view name) const;

    /// The first component of that type on an active node, or null.
    template <class T>
    T* FindComponent() const {
        const Node* node = FindWhere([](const Node& candidate) { return candidate.Get<T>() != nullptr; });
        return node ? node->Get<T>() : nullptr;
    }

    /// Nodes in memory, destroyed or not.
    long NodeCount() const { return _census.use_count() - 1; }

    // For the frame loop.

    void Update();
    void LateUpdate();
    void EndFrame();
    void SendPause(bool paused);
    void SendFocus(bool focused);
    void SendQuit();

private:
    friend class Component;
    friend class Node;

    void Schedule(Component& component);
    void KeepUntilEndOfFrame(Object& object);
    void RunPhase(void (Component::*hook)());
    void Broadcast(const std::function<void(Component&)>& call) const;
    void DestroyEverything();

    std::shared_ptr<const void> _census = std::make_shared<char>();
    std::vector<Handle<Node>> _roots;
    /// The components with per-frame work, in the order they were enabled.
    std::vector<Handle<Component>> _scheduled;
    std::vector<Handle<Object>> _destroyed;
};

}  // namespace Velloran
