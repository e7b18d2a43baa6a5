#pragma once

#include <functional>
#include <string_view>

#include <fmt/format.h>

namespace Velloran {

enum class LogLevel { Info, Warning, Error };

/// Receives each line that passes the filter, on the thread that wrote it.
using LogHandler = std::function<void(LogLevel level, std::string_view message)>;

/// The program's log. Lines go to standard error until the handler is replaced. Safe on any thread.
namespace Log {

void Write(LogLevel level, std::string_view message);

/// Lines below this level are dropped.
LogLevel Filter();
void SetFilter(LogLevel lowest);

LogHandler Handler();
void SetHandler(LogHandler handler);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Runs `action`; an exception that escapes it is logged as an error and goes no further.
template <class Call>
void Guard(Call&& action) {
    try {
        action();
    } catch (const std::exception& exception) {
        Error("Unhandled exception: {}", exception.what());
    }
}

}  // namespace Log
}  // namespace Velloran
