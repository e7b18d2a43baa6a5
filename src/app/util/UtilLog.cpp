/*
 * Passes messages on to `DebugLogger` under fixed names, except errors, which go straight to the
 * log with the frame number and no name.
 */
#include "app/util/UtilLog.h"

#include "app/state/GameSettings.h"
#include "app/util/DebugLogger.h"
#include "engine/core/Log.h"

namespace Velloran::UtilLog {

// Goes through `LogAnyWay`, so debug mode does not matter.
void Info(std::string_view message) {
    DebugLogger::LogAnyWay(message, "UtilLog");
}

void LogWarning(std::string_view message) {
    DebugLogger::LogWarning(message, "UtilLog");
}

void LogPerformance(std::string_view message) {
    DebugLogger::LogAnyWay(message, "LogPerformance");
}

void LogError(std::string_view message) {
    Log::Error("[{}] {}", GameSettings::Instance().FrameCount.load(), message);
}

}  // namespace Velloran::UtilLog
