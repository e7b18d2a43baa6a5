#pragma once

#include <string_view>

namespace Velloran {

/// Log lines that start with the frame number, for code without a logger of its own. Safe on any thread.
namespace UtilLog {

void Info(std::string_view message);
void LogWarning(std::string_view message);
void LogPerformance(std::string_view message);
void LogError(std::string_view message);

}  // namespace UtilLog

}  // namespace Velloran
