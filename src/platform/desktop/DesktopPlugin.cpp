/*
 * Answers the game's questions about a Linux desktop and sends it the device's messages as JSON
 * through one signal. Two background threads, one for memory and one for stalls, each start on
 * request and repeat a check. They do not emit anything themselves but post to the main thread,
 * where the signal's listeners belong. Both are joined at shutdown through a reference to their
 * member, so the plug-in must live at least until that step.
 */
#include "platform/desktop/DesktopPlugin.h"

#include <condition_variable>

#include <malloc.h>

#include "engine/FrameLoop.h"
#include "engine/async/MainThread.h"
#include "engine/core/Application.h"
#include "engine/core/Deployment.h"
#include "engine/core/Device.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "platform/desktop/DesktopDevice.h"

namespace Velloran {
namespace {

constexpr std::chrono::seconds MemoryCheckPeriod(2);
/// Memory is short when less than this share of it is available.
constexpr double LowMemoryShare = 0.05;
// The highest level that still means an app in the foreground.
constexpr int CriticalTrimLevel = 15;
constexpr int ShortestStallMilliseconds = 40;
/// A stall is measured from the first ping that falls into it, so this sets the precision.
constexpr int PingsPerThreshold = 8;
/// Less than a picture's layer, and more than anything that a frame or a save allocates.
constexpr int LargestKeptBlock = 6 << 20;

// With 8192 MB in all the limit is 409.6, so 409 MB available is short and 410 is not. An unknown
// total of 0 is never short.
bool IsMemoryShort() {
    return ReadAvailableMegabytes() < DeviceInfo::Instance().MemoryMegabytes * LowMemoryShare;
}

}  // namespace

DesktopPlugin::DesktopPlugin() {
    // Left to itself, the allocator lets every thread that has handled a layer keep that memory, out of the reach of
    // `ReturnFreedMemory`.
    mallopt(M_MMAP_THRESHOLD, LargestKeptBlock);
    // Up to 12 MiB may stay free at the top of the heap before the allocator gives it back by
    // itself.
    mallopt(M_TRIM_THRESHOLD, 2 * LargestKeptBlock);
}

void DesktopPlugin::Send(const nlohmann::ordered_json& message) const {
    // A link may hold bytes that are not valid UTF-8. These are replaced, where the default
    // handler would throw.
    MessageSent.Emit(message.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

void DesktopPlugin::Repeat(std::jthread& thread, std::chrono::milliseconds period, std::function<void()> check) {
    // Assigning over a running thread stops and joins it, so a second call replaces the first
    // check. A check must therefore not wait for the main thread, which may be waiting here.
    thread = std::jthread([period, check = std::move(check)](const std::stop_token& stop) {
        std::mutex mutex;
        std::unique_lock lock(mutex);
        std::condition_variable_any stopped;
        do {
            // The first check comes at once. A stop request ends the wait early, so shutdown need
            // not sit out the period; the mutex guards nothing and only serves the wait.
            check();
        } while (!stopped.wait_for(lock, stop, period, [&stop] { return stop.stop_requested(); }));
    });
    Registry::OnShutdown(ShutdownStep::JoinThreads, [&thread] { thread = {}; });
}

void DesktopPlugin::RelayApplicationEvents() {
    Application& application = Application::Instance();
    application.BackPressed.ConnectForever([this] { Send({{"type", "backDown"}}); });
    application.DeepLinkActivated.ConnectForever(
        [this](const std::string& url) { Send({{"type", "deeplink"}, {"data", url}}); });
}

void DesktopPlugin::WatchMemory() {
    Repeat(_memoryWatch, MemoryCheckPeriod, [this, wasShort = false]() mutable {
        const bool isShort = IsMemoryShort();
        // Only the change to short is reported: short, short, fine, short sends two messages.
        if (isShort && !wasShort) {
            MainThread::Post([this] {
                Send({{"type", "onTrimMemory"}, {"level", CriticalTrimLevel}});
                Application::Instance().LowMemory.Emit();
            });
        }
        wasShort = isShort;
    });
}

void DesktopPlugin::StartStallMonitor(int milliseconds) {
    // The lower bound also keeps the ping period at 5 ms or more; a threshold below 8 would divide
    // to zero and spin.
    const int threshold = std::max(milliseconds, ShortestStallMilliseconds);
    Repeat(_watchdog, std::chrono::milliseconds(threshold / PingsPerThreshold), [this, threshold] {
        // One ping is under way at a time, so a long stall neither fills the queue nor gets
        // reported twice.
        if (_pingUnanswered.exchange(true)) {
            return;
        }
        MainThread::Post([this, threshold, sent = Time::RealSeconds()] {
            _pingUnanswered = false;
            // Measured when the main thread runs again. At a threshold of 800 the pings are 100 ms
            // apart, so a stall of 850 that began 60 ms before a ping counts as 790 and goes
            // unreported.
            const int waited = RoundToInt((Time::RealSeconds() - sent) * 1000);
            if (waited > threshold && !FrameLoop::Instance().IsPaused()) {
                Send({{"type", "anr_block_time"}, {"time", waited}, {"message", "The main thread ran no frame"}});
            }
        });
    });
}

void DesktopPlugin::Vibrate(int milliseconds) {
    Shell::Instance().Vibrate(milliseconds);
}

std::int64_t DesktopPlugin::GetStorageTotalSpace() {
    std::error_code error;
    // The whole capacity of the file system that holds the game's data, not what is free. The
    // error code keeps a failure from throwing.
    const auto space = std::filesystem::space(Application::Instance().PersistentDataPath, error);
    return error ? 0 : static_cast<std::int64_t>(space.capacity);
}

int DesktopPlugin::GetAvailMemory() {
    return ReadAvailableMegabytes();
}

bool DesktopPlugin::IsCurrentlyLowMemory() {
    return IsMemoryShort();
}

void DesktopPlugin::ReturnFreedMemory() {
    malloc_trim(0);
}

Status DesktopPlugin::OpenStorePage() {
    const std::string address = Deployment::Instance().Text("store_url");
    return Shell::Instance().OpenUrl(address) ? Status() : Failure{"The store page could not be opened"};
}

void DesktopPlugin::Test() {
    Log::Warning("Plug-in test: {} MB of memory available, {} bytes of storage", GetAvailMemory(),
                 GetStorageTotalSpace());
}

}  // namespace Velloran
