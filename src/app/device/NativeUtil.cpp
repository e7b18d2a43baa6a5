/*
 * Wraps the device plug-in and a few engine settings in free functions, so that callers need not
 * know which of the two answers. Nothing is cached here: each call goes through to the plug-in or
 * the engine.
 */
#include "app/device/NativeUtil.h"

#include "engine/core/Application.h"
#include "engine/core/Device.h"
#include "platform/NativePlugin.h"

namespace Velloran::NativeUtil {
namespace {

constexpr int VibrationMilliseconds = 50;
constexpr float BytesPerGigabyte = 1 << 30;

}  // namespace

void MakeVibration() {
    NativePlugin::Instance().Vibrate(VibrationMilliseconds);
}

std::string GetNetworkType() {
    const NetworkReachability reachability = Shell::Instance().Reachability();
    // The plug-in is asked only on a carrier's network, and "other" stands in when it has no
    // answer.
    if (reachability == NetworkReachability::Carrier) {
        return NativePlugin::Instance().GetNetworkType().value_or("other");
    }
    return reachability == NetworkReachability::LocalArea ? "wifi" : "no_signal";
}

float GetDiskSpace() {
    // Converting before the division keeps the fraction: 1.5 times 2^30 bytes gives 1.5, not 1.
    return static_cast<float>(NativePlugin::Instance().GetStorageTotalSpace()) / BytesPerGigabyte;
}

int GetAvailMemory() {
    return NativePlugin::Instance().GetAvailMemory();
}

bool IsCurrentlyLowMemory() {
    return NativePlugin::Instance().IsCurrentlyLowMemory();
}

std::string GetDeepLinkJson() {
    return NativePlugin::Instance().GetDeepLinkJson();
}

void Test() {
    NativePlugin::Instance().Test();
}

void InitPrinter(int milliseconds) {
    NativePlugin::Instance().StartStallMonitor(milliseconds);
}

void UpdateRefreshRate() {
    // Rounding matters for displays that report a fraction: 59.94 becomes 60, where truncation
    // would give 59.
    Application::Instance().TargetFrameRate = RoundToInt(Screen::Instance().RefreshRate);
}

void Quit() {
    Application::Instance().Quit();
}

}  // namespace Velloran::NativeUtil
