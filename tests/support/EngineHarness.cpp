/*
 * Drives the engine's frame loop from test code. Start puts the harness's own clock, shell and
 * file system into the registry and sets up an offscreen screen; the scene, input and time calls
 * need it to have run first. Gestures end in Send, which queues input for the event system and
 * runs one frame through Step, the one place here that moves the clock. Log messages come back
 * through Record, whose lists, like the lent objects, outlive a Restart.
 */
#include "support/EngineHarness.h"

#include <csignal>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/FrameLoop.h"
#include "engine/async/MainThread.h"
#include "engine/core/Deployment.h"
#include "engine/core/Random.h"
#include "engine/gfx/HeadlessContext.h"
#include "engine/gfx/ImageCodec.h"
#include "engine/net/DNSCache.h"
#include "engine/ui/Canvas.h"
#include "platform/Product.h"

namespace Velloran {
namespace {

using Phase = PointerInput::Phase;

// With the default frame length this is 0.75 seconds of holding still.
constexpr int FramesToComeToRest = 45;

// Searches depth first and returns the first match; an inactive node hides everything below it.
// For "Menu/Play" the whole path is carried down until a node named Menu is met, then "Play" is
// sought at any depth beneath it. A last name that matches returns before the substr, which would
// otherwise start past the end of the path and throw.
Node* FindIn(const std::vector<Handle<Node>>& nodes, std::string_view path) {
    const std::string_view name = path.substr(0, path.find('/'));
    for (const Handle<Node>& node : nodes) {
        if (!node->ActiveInHierarchy()) {
            continue;
        }
        if (node->Name == path) {
            return node.Get();
        }
        if (Node* found = FindIn(node->Children(), node->Name == name ? path.substr(name.size() + 1) : path)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace

// The body runs before the members are destroyed, so the engine shuts down while the lent clock,
// shell and files still exist. Members of a derived class are already gone by then.
EngineHarness::~EngineHarness() {
    Quit();
}

void EngineHarness::Start() {
    // Writing to a connection that the other end has closed would otherwise kill the whole test
    // process; now the write just fails.
    std::signal(SIGPIPE, SIG_IGN);
    // Code that ran without a harness may have left things in the registry.
    Registry::Shutdown();
    _running = true;
    // Installed before the services are set up, so that errors during startup are recorded too.
    Log::SetHandler([this](LogLevel level, std::string_view message) { Record(level, message); });
    // The types are spelled out so that each object is registered under its interface, and
    // qualified because the members Clock and Shell hide the types of those names.
    Lend<Velloran::Clock>(Clock);
    Lend<Velloran::Shell>(Shell);
    Lend<FileSystem>(Files);
    // Made anew at each start from the same seed, so a restart begins the random sequence again.
    Registry::Provide(std::make_shared<Random>(Seed));
    Registry::Provide(std::make_shared<DeviceInfo>(DeviceInfo{.Model = "Test Phone",
                                                              .Name = "test",
                                                              .UniqueId = "0123456789abcdef0123456789abcdef",
                                                              .OperatingSystem = "Test OS",
                                                              .ProcessorType = "Test CPU",
                                                              .ProcessorCount = 8,
                                                              .ProcessorFrequencyMHz = 2000,
                                                              .MemoryMegabytes = MemoryMegabytes}));
    Deployment& settings = Registry::Provide(std::make_shared<Deployment>(*Deployment::LoadShipped()));
    if (const Status overridden = settings.Override(Settings); !overridden) {
        throw std::runtime_error(overridden.Error());
    }
    DescribeApplication(DataFolder(), LaunchUrl);
    Screen::Instance() = {.Size = ScreenSize, .Unsafe = UnsafeArea};
    DNSCache::Instance().UseSystemResolver = false;
    Time::SkipToNow();
    HeadlessContext::EnsureCurrent();
    GraphicsDevice::Instance().UseOffscreenBackBuffer(ScreenSize);
    OnStarted();
}

void EngineHarness::Quit() {
    // The flag is cleared first, so a second call, such as the destructor's after an explicit
    // Quit, does nothing.
    if (std::exchange(_running, false)) {
        FrameLoop::Quit();
    }
}

void EngineHarness::Restart() {
    Quit();
    Start();
}

void EngineHarness::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        if (WaitsForNetwork) {
            BackgroundWork::WaitUntilIdle(BackgroundWork::Kind::Network);
        }
        // Local work comes second, so that jobs queued by network work before it ended are also
        // waited for in this frame.
        BackgroundWork::WaitUntilIdle(BackgroundWork::Kind::Local);
        Clock.Pass(std::chrono::duration<double>(FrameSeconds));
        FrameLoop::Instance().Step();
    }
}

void EngineHarness::Advance(double seconds) {
    // Rounds to whole frames: at 1/60, 0.5 seconds gives 30 frames and 0.001 seconds gives none.
    Step(RoundToInt(seconds / FrameSeconds));
}

bool EngineHarness::RunUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before the first frame and once more at the deadline, so one that
    // already holds costs no frames.
    for (const double end = Clock.RealSeconds() + seconds; !condition(); Step()) {
        if (Clock.RealSeconds() >= end) {
            return false;
        }
    }
    return true;
}

void EngineHarness::Pause() {
    FrameLoop::Instance().SetFocused(false);
    FrameLoop::Instance().SetPaused(true);
}

void EngineHarness::Resume() {
    FrameLoop::Instance().SetPaused(false);
    FrameLoop::Instance().SetFocused(true);
}

Node* EngineHarness::Find(std::string_view path) const {
    return FindIn(Scene::Instance().Roots(), path);
}

Node& EngineHarness::Get(std::string_view path) const {
    Node* found = Find(path);
    if (!found) {
        throw std::runtime_error(fmt::format("No active node is named {}", path));
    }
    return *found;
}

void EngineHarness::Send(RawInput input) {
    EventSystem::Instance().Queue(std::move(input));
    Step();
}

void EngineHarness::Tap(Vec2 point) {
    Send(PointerInput{Phase::Down, 0, point});
    Send(PointerInput{Phase::Up, 0, point});
}

// Leaves the pointer down, so the caller must send the Up. The last move lands exactly on `to`:
// 120 pixels in 12 frames go in steps of 10.
void EngineHarness::MovePointer(Vec2 from, Vec2 to, int frames) {
    Send(PointerInput{Phase::Down, 0, from});
    for (int frame = 1; frame <= frames; ++frame) {
        Send(PointerInput{Phase::Move, 0, Lerp(from, to, static_cast<float>(frame) / frames)});
    }
}

void EngineHarness::Drag(Vec2 from, Vec2 to, int frames) {
    MovePointer(from, to, frames);
    Step(FramesToComeToRest);
    Send(PointerInput{Phase::Up, 0, to});
}

void EngineHarness::Fling(Vec2 from, Vec2 to, int frames) {
    MovePointer(from, to, frames);
    Send(PointerInput{Phase::Up, 0, to});
}

void EngineHarness::Pinch(Vec2 center, float fromDistance, float toDistance, int frames) {
    const auto both = [&](Phase phase, float distance) {
        // The first finger is only queued and the second one runs the frame, so both are handled
        // together. A distance of 100 puts them 50 to either side of the center.
        EventSystem::Instance().Queue(PointerInput{phase, 0, center - Vec2(distance / 2, 0)});
        Send(PointerInput{phase, 1, center + Vec2(distance / 2, 0)});
    };
    both(Phase::Down, fromDistance);
    for (int frame = 1; frame <= frames; ++frame) {
        both(Phase::Move, Lerp(fromDistance, toDistance, static_cast<float>(frame) / frames));
    }
    Step(FramesToComeToRest);
    both(Phase::Up, toDistance);
}

void EngineHarness::Wheel(Vec2 point, float notches) {
    Send(WheelEvent{point, {0, notches}});
}

void EngineHarness::PressBack() {
    Send(BackInput{});
}

void EngineHarness::Type(const std::string& text) {
    Send(TextInput{text});
}

Bitmap EngineHarness::Screenshot() {
    Canvas::DrawAll();
    GraphicsDevice& device = GraphicsDevice::Instance();
    return device.ReadPixels(device.BackBuffer());
}

Color32 EngineHarness::PixelAt(Vec2 point) {
    // Each call draws and reads back the whole screen; to check many points, take one Screenshot.
    return Screenshot().GetPixel(static_cast<int>(point.x), static_cast<int>(point.y));
}

void EngineHarness::SaveScreenshot(const Path& file) {
    std::ofstream(file, std::ios::binary) << AsText(*ImageCodec::EncodePng(Screenshot()));
}

void EngineHarness::AllowErrors(std::string text) {
    const std::lock_guard lock(_logMutex);
    _allowedErrors.push_back(std::move(text));
}

int EngineHarness::CountLogged(std::string_view text) const {
    const std::lock_guard lock(_logMutex);
    return static_cast<int>(
        std::ranges::count_if(_log, [text](const auto& line) { return line.find(text) != line.npos; }));
}

std::vector<std::string> EngineHarness::LoggedErrors(std::size_t from) const {
    const std::lock_guard lock(_logMutex);
    // A start beyond the end is clamped and gives an empty list. Passing the number of errors
    // already seen gives just the new ones.
    return {_errors.begin() + static_cast<std::ptrdiff_t>(std::min(from, _errors.size())), _errors.end()};
}

void EngineHarness::Record(LogLevel level, std::string_view message) {
    // Held to the end of the function, since background threads may log as well. Nothing below may
    // log, because the mutex is not recursive.
    const std::lock_guard lock(_logMutex);
    _log.emplace_back(message);
    if (level == LogLevel::Error) {
        _errors.emplace_back(message);
    }
    const auto allows = [message](const std::string& text) { return message.find(text) != message.npos; };
    if (level == LogLevel::Error && std::ranges::none_of(_allowedErrors, allows)) {
        // Marks the test as failed but lets it run on.
        ADD_FAILURE() << "Unexpected error in the log: " << message;
    }
}

}  // namespace Velloran
