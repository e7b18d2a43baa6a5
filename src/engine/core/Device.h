#pragma once

#include <filesystem>
#include <string>

#include "engine/async/Task.h"
#include "engine/core/Registry.h"

namespace Velloran {

/// Facts about the machine that never change during a run. Provided in the registry by whoever starts the engine.
struct DeviceInfo {
    static const DeviceInfo& Instance() { return Registry::Get<DeviceInfo>(); }

    std::string Model;
    std::string Name;
    /// Stable for this installation.
    std::string UniqueId;
    std::string OperatingSystem;
    std::string ProcessorType;
    int ProcessorCount = 1;
    int ProcessorFrequencyMHz = 0;
    int MemoryMegabytes = 0;
};

enum class NetworkReachability { NotReachable, Carrier, LocalArea };

/// What the engine asks of the system around it. The window provides one in the registry. Main thread only.
class Shell {
public:
    static Shell& Instance() { return Registry::Get<Shell>(); }
    virtual ~Shell() = default;

    virtual std::string Clipboard() = 0;
    virtual void SetClipboard(const std::string& text) = 0;
    /// Hands an address to the user's browser or viewer; false when that did not work.
    virtual bool OpenUrl(const std::string& url) = 0;
    /// Has the user's viewer show a file; false when none took it.
    virtual Task<bool> OpenFile(std::filesystem::path file) = 0;
    /// Does nothing on a machine that cannot.
    virtual void Vibrate(int milliseconds) = 0;
    virtual NetworkReachability Reachability() = 0;
};

}  // namespace Velloran
