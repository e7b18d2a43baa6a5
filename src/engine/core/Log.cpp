/*
 * Passes each line that reaches the filter level to one replaceable handler, both kept in a `Sink`
 * in the registry. The level is atomic and read without the lock; the mutex guards only the
 * handler.
 */
#include "engine/core/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>

#include "engine/core/Registry.h"

namespace Velloran::Log {
namespace {

void WriteToStandardError(LogLevel level, std::string_view message) {
    constexpr const char* Prefixes[] = {"", "warning: ", "error: "};
    std::fprintf(stderr, "%s%.*s\n", Prefixes[static_cast<int>(level)], static_cast<int>(message.size()),
                 message.data());
}

struct Sink {
    std::atomic<LogLevel> Filter = LogLevel::Info;
    std::mutex Mutex;
    LogHandler Handler = WriteToStandardError;
};

}  // namespace

void Write(LogLevel level, std::string_view message) {
    if (level >= Filter()) {
        // Calls a copy, outside the lock, so a handler may itself log or replace the handler
        // without deadlock.
        Handler()(level, message);
    }
}

LogLevel Filter() {
    return Registry::Get<Sink>().Filter;
}

void SetFilter(LogLevel lowest) {
    Registry::Get<Sink>().Filter = lowest;
}

LogHandler Handler() {
    auto& sink = Registry::Get<Sink>();
    const std::lock_guard lock(sink.Mutex);
    return sink.Handler;
}

// Another thread may still be running the old handler when this returns.
void SetHandler(LogHandler handler) {
    auto& sink = Registry::Get<Sink>();
    const std::lock_guard lock(sink.Mutex);
    sink.Handler = std::move(handler);
}

}  // namespace Velloran::Log
