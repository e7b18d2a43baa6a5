/*
 * Keeps the process-wide objects alive and takes them down again. The templates in the header
 * publish an object through an atomic slot, while this code holds the owning pointer and a
 * function that clears the slot. Shutdown drains the actions by step, then the objects from newest
 * to oldest.
 */
#include "engine/core/Registry.h"

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Velloran {
namespace {

struct Entry {
    std::shared_ptr<void> Object;
    void (*Forget)();
};

std::vector<Entry> entries;
std::multimap<ShutdownStep, std::function<void()>> shutdownActions;

}  // namespace

std::recursive_mutex& Registry::Mutex() {
    static std::recursive_mutex mutex;
    return mutex;
}

void Registry::Keep(std::shared_ptr<void> object, void (*forget)()) {
    const std::lock_guard lock(Mutex());
    entries.push_back({std::move(object), forget});
}

void Registry::ThrowMissing(const std::type_info& type) {
    throw std::logic_error(std::string("Nothing was provided for ") + type.name());
}

void Registry::OnShutdown(ShutdownStep step, std::function<void()> action) {
    const std::lock_guard lock(Mutex());
    shutdownActions.emplace(step, std::move(action));
}

void Registry::Shutdown() {
    // Actions and destructors may register more, and may wait for threads that use the registry: take one thing at a
    // time, and run it unlocked.
    std::unique_lock lock(Mutex());
    // Both containers are tested again on every round, so an action registered by a destructor
    // runs before the next object goes.
    while (!shutdownActions.empty() || !entries.empty()) {
        if (!shutdownActions.empty()) {
            const auto action = std::move(shutdownActions.extract(shutdownActions.begin()).mapped());
            lock.unlock();
            action();
        } else {
            const Entry entry = std::move(entries.back());
            entries.pop_back();
            lock.unlock();
            // Clears the slot while the entry still holds the object, so Find returns null by the
            // time a destructor runs.
            entry.Forget();
        }
        lock.lock();
    }
}

}  // namespace Velloran
