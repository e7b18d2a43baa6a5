#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <type_traits>
#include <typeinfo>

namespace Velloran {

/// The steps of `Registry::Shutdown`, in order. After the last one the registered objects are destroyed, newest first.
enum class ShutdownStep {
    FinishWork,    ///< Pending saves reach the disk. Flows still run.
    JoinThreads,   ///< Whatever owns a thread stops it.
    DestroyTasks,  ///< Suspended flows are destroyed and never resume.
    DestroyScene,
};

/// The home of everything process-wide: one object per type. Nothing else in the program is both static and mutable,
/// so after `Shutdown` the game can start afresh in the same process. Lookups are safe on any thread.
class Registry {
public:
    /// The one `T`, made on first use. An interface must have been provided.
    template <class T>
    static T& Get() {
        if (T* found = Find<T>()) {
            return *found;
        }
        if constexpr (std::is_default_constructible_v<T>) {
            const std::lock_guard lock(Mutex());
            T* found = Find<T>();
            return found ? *found : Provide<T>(std::make_shared<T>());
        } else {
            ThrowMissing(typeid(T));
        }
    }

    /// The one `T`, or null when there is none (yet, or any more).
    template <class T>
    static T* Find() {
        return Slot<T>.load(std::memory_order_acquire);
    }

    /// Makes `object` the one `T`. This is how an interface gets its implementation.
    template <class T>
    static T& Provide(std::shared_ptr<T> object) {
        T& result = *object;
        Keep(std::move(object), [] { Slot<T> = nullptr; });
        Slot<T> = &result;
        return result;
    }

    /// Has `action` run during the given step of the next shutdown.
    static void OnShutdown(ShutdownStep step, std::function<void()> action);

    /// Runs the shutdown steps and destroys every object. Main thread only.
    static void Shutdown();

private:
    template <class T>
    static inline std::atomic<T*> Slot = nullptr;

    static std::recursive_mutex& Mutex();
    static void Keep(std::shared_ptr<void> object, void (*forget)());
    [[noreturn]] static void ThrowMissing(const std::type_info& type);
};

}  // namespace Velloran
