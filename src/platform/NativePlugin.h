#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Registry.h"
#include "engine/core/Result.h"
#include "engine/core/Signal.h"

namespace Velloran {

/// What the game asks of the device beyond the engine, and what the device tells it in return. Whoever starts the game
/// provides one in the registry. Main thread only.
class NativePlugin {
public:
    static NativePlugin& Instance() { return Registry::Get<NativePlugin>(); }
    virtual ~NativePlugin() = default;

    /// JSON objects, told apart by "type":
    /// - "backDown": the back key was pressed.
    /// - "onTrimMemory": memory is short; "level" is 15 or less while the app is in the foreground.
    /// - "anr_block_time": the main thread stood still for "time" milliseconds; "message" says more.
    /// - "deeplink": the link "data" reached the running app.
    Signal<const std::string&> MessageSent;

    virtual std::string PlatformName() = 0;
    virtual void Vibrate(int milliseconds) = 0;
    /// The kind of the carrier's network, when it is known.
    virtual std::optional<std::string> GetNetworkType() = 0;
    /// In bytes.
    virtual std::int64_t GetStorageTotalSpace() = 0;
    /// In megabytes.
    virtual int GetAvailMemory() = 0;
    virtual bool IsCurrentlyLowMemory() = 0;
    /// Hands the heap's free pages back to the system.
    virtual void ReturnFreedMemory() = 0;
    /// The link that only the device knows the app was launched with, as {"action", "detail"}; else empty.
    virtual std::string GetDeepLinkJson() = 0;
    /// From now on, reports every stall of the main thread that is longer than this.
    virtual void StartStallMonitor(int milliseconds) = 0;
    virtual void RequestPermission(const std::string& permission) = 0;
    virtual Status OpenStorePage() = 0;
    /// A hook for the debug page.
    virtual void Test() = 0;
};

}  // namespace Velloran
