#pragma once

#include <string>
#include <string_view>

namespace Velloran {

/// A named logger; its lines read "[frame][name] message". Information shows only in debug mode. Safe on any thread.
class DebugLogger {
public:
    explicit DebugLogger(std::string name, bool enableLog = true) : _name(std::move(name)), _enableLog(enableLog) {}

    void Log(std::string_view message) const;
    void LogError(std::string_view message) const { LogError(message, _name); }

    static void Log(std::string_view message, std::string_view name);
    static void LogWarning(std::string_view message, std::string_view name);
    static void LogError(std::string_view message, std::string_view name);
    /// Information that is written outside debug mode as well.
    static void LogAnyWay(std::string_view message, std::string_view name);

private:
    std::string _name;
    bool _enableLog;
};

}  // namespace Velloran
