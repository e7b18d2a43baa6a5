#pragma once

#include <filesystem>

#include "engine/async/Task.h"

namespace Velloran {

/// Hands a file to the desktop's opener as one argument, and tells whether that found a program for it. Main thread
/// only.
Task<bool> OpenWithDesktop(std::filesystem::path file);

}  // namespace Velloran
