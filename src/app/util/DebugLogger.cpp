/*
 * Puts the frame number and a name before each message; information may be held back by the
 * logger's own switch or by debug mode, while warnings and errors meet neither.
 */
#include "app/util/DebugLogger.h"

#include "app/state/AppModel.h"
#include "app/state/GameSettings.h"
#include "engine/core/Log.h"

namespace Velloran {
namespace {

void WriteLine(LogLevel level, std::string_view message, std::string_view name) {
    Log::Write(level, fmt::format("[{}][{}] {}", GameSettings::Instance().FrameCount.load(), name, message));
}

}  // namespace

// Needs both gates open: `_enableLog` here, then debug mode in the static overload it calls.
void DebugLogger::Log(std::string_view message) const {
    if (_enableLog) {
        Log(message, _name);
    }
}

void DebugLogger::Log(std::string_view message, std::string_view name) {
    if (AppModel::DebugMode()) {
        LogAnyWay(message, name);
    }
}

void DebugLogger::LogWarning(std::string_view message, std::string_view name) {
    WriteLine(LogLevel::Warning, message, name);
}

void DebugLogger::LogError(std::string_view message, std::string_view name) {
    WriteLine(LogLevel::Error, message, name);
}

void DebugLogger::LogAnyWay(std::string_view message, std::string_view name) {
    WriteLine(LogLevel::Info, message, name);
}

}  // namespace Velloran
