#pragma once

#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Object.h"

namespace Velloran {

class Node;

/// Behaviour or looks attached to a `Node`, made by `Node::Add` and owned by that node. A member coroutine keeps its
/// component alive by itself: after a wait it can ask `IsDestroyed()` and still finish what it owes. An exception that
/// escapes a hook is logged. Main thread only.
class Component : public Object {
public:
    /// Not yet available in the constructor; use `OnCreate`.
    Node& GetNode() const { return *_node; }

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Enabled, on a node that is active in the hierarchy.
    bool IsActiveAndEnabled() const { return _running; }

    /// Destroys this component alone; `GetNode().Destroy()` takes the whole node.
    void Destroy();

    /// Ties a running flow to this component: it is stopped when the component is disabled or destroyed, by
    /// `StopRoutine` with its name, or through the task, which is returned.
    Task<> StartRoutine(Task<> routine, std::string name = {});
    void StopRoutine(const std::string& name);

protected:
    /// Right after the component was added, whether or not the node is active.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, in the first frame that finds the component active and enabled.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // The application's events, for components that are active and enabled.
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnQuit() {}

private:
    friend class Node;
    friend class Scene;

    // Override these two as well. They are private because nobody must call these forms, by which a component that
    // does nothing per frame drops out of the frame's work.

    /// Every frame.
    virtual void OnUpdate() { _updates = false; }
    /// Every frame, after the updates, the flows and the tweens.
    virtual void OnLateUpdate() { _lateUpdates = false; }

    /// Runs the enable or disable hook when the state calls for it.
    void Refresh();
    void StopRoutinesWhere(const std::function<bool(const std::string&)>& matches);

    struct Routine {
        std::string Name;
        Task<> Flow;
    };

    std::shared_ptr<Node> _node;
    std::vector<Routine> _routines;
    bool _enabled = true;
    bool _created = false;
    bool _running = false;
    bool _started = false;
    bool _scheduled = false;
    bool _updates = true;
    bool _lateUpdates = true;
};

}  // namespace Velloran
