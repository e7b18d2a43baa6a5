#pragma once

#include <concepts>
#include <memory>
#include <stdexcept>

namespace Velloran {

/// Base of the things that can be destroyed while others still refer to them: nodes and components. Destroying one
/// only marks it; its memory lives as long as a handle does. Always made by `std::make_shared`. Main thread only.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    bool IsDestroyed() const { return _destroyed; }

protected:
    void MarkDestroyed() { _destroyed = true; }

private:
    bool _destroyed = false;
};

/// Keeps an `Object`'s memory alive. It tests false when empty or when the object was destroyed; using a destroyed
/// object through it is harmless.
///
/// Handles point down the tree, from a controller to its parts. Two objects that hold handles to each other never go
/// away, so whatever points back up or sideways is a `WeakHandle`.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T& object) : _object(object.shared_from_this(), &object) {}
    Handle(T* object) : Handle(object ? Handle(*object) : Handle()) {}
    explicit Handle(std::shared_ptr<T> object) : _object(std::move(object)) {}
    template <class U>
        requires(!std::same_as<U, T>) && std::convertible_to<U*, T*>
    Handle(const Handle<U>& other) : _object(other.Shared()) {}

    explicit operator bool() const { return _object && !_object->IsDestroyed(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!_object) {
            throw std::logic_error("An empty handle was used");
        }
        return _object.get();
    }

    T* Get() const { return _object.get(); }
    const std::shared_ptr<T>& Shared() const { return _object; }
    bool operator==(const Handle&) const = default;

private:
    std::shared_ptr<T> _object;
};

/// Refers to an `Object` without keeping it: `if (auto page = _page.Lock()) { ... }`.
template <class T>
class WeakHandle {
public:
    WeakHandle() = default;
    WeakHandle(const Handle<T>& handle) : _object(handle.Shared()) {}
    WeakHandle(T& object) : WeakHandle(Handle<T>(object)) {}
    WeakHandle(T* object) : WeakHandle(Handle<T>(object)) {}

    /// Tests false when the object was destroyed.
    Handle<T> Lock() const { return Handle<T>(_object.lock()); }

private:
    std::weak_ptr<T> _object;
};

}  // namespace Velloran
