#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

#include <nlohmann/json.hpp>

#include "platform/NativePlugin.h"

namespace Velloran {

/// The plug-in of a Linux desktop. Its facts come from the kernel, and two threads of its own watch the memory and the
/// main thread. Lives in the registry.
class DesktopPlugin : public NativePlugin {
public:
    DesktopPlugin();

    /// From now on the application's back key and links become messages.
    void RelayApplicationEvents();
    /// From now on, warns the game each time memory runs short.
    void WatchMemory();

    std::string PlatformName() override { return "Linux"; }
    void Vibrate(int milliseconds) override;
    /// A desktop is on no carrier's network.
    std::optional<std::string> GetNetworkType() override { return std::nullopt; }
    std::int64_t GetStorageTotalSpace() override;
    int GetAvailMemory() override;
    bool IsCurrentlyLowMemory() override;
    void ReturnFreedMemory() override;
    /// The engine knows every link that a desktop can launch with.
    std::string GetDeepLinkJson() override { return {}; }
    void StartStallMonitor(int milliseconds) override;
    /// A desktop program needs no permission.
    void RequestPermission(const std::string& /*permission*/) override {}
    Status OpenStorePage() override;
    void Test() override;

private:
    void Send(const nlohmann::ordered_json& message) const;
    /// Has `thread` run `check` once in every period, until shutdown.
    static void Repeat(std::jthread& thread, std::chrono::milliseconds period, std::function<void()> check);

    std::atomic<bool> _pingUnanswered = false;
    std::jthread _memoryWatch;
    std::jthread _watchdog;
};

}  // namespace Velloran
