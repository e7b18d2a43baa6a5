#pragma once

#include <string>
#include <typeinfo>

#include "engine/core/Registry.h"
#include "engine/scene/Scene.h"

namespace Velloran {

/// Gives a plain class its one instance, made on first use on any thread. It lives in the registry.
template <class T>
class QSingleton {
public:
    static T& Instance() { return Registry::Get<T>(); }
};

/// A root named "Singleton of " and the type's name, which survives scene loads.
Node& CreateSingletonNode(const std::type_info& type);

/// Base of a component that exists once: the one in the scene, else a new one on a root of its own. Main thread only.
template <class T>
class QMonoSingleton : public Component {
public:
    static T& Instance() {
        WeakHandle<T>& known = Registry::Get<WeakHandle<T>>();
        if (const Handle<T> alive = known.Lock()) {
            return *alive;
        }
        T* found = Scene::Instance().FindComponent<T>();
        T& instance = found ? *found : CreateSingletonNode(typeid(T)).Add<T>();
        known = instance;
        return instance;
    }

    void Dispose() { GetNode().Destroy(); }
};

}  // namespace Velloran
