#pragma once

#include "engine/core/Device.h"
#include "engine/storage/FileSystem.h"

namespace Velloran {

/// The facts of this Linux machine. The unique id is random, and kept in `dataFolder`.
DeviceInfo ReadDeviceInfo(const Path& dataFolder);

/// The memory that programs could still take. Safe on any thread.
int ReadAvailableMegabytes();

/// The folder "tintworks" under XDG_DATA_HOME, or where that points by default.
Result<Path> DefaultDataFolder();

}  // namespace Velloran
