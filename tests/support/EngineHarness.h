#pragma once

#include <mutex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/async/Task.h"
#include "engine/core/Log.h"
#include "engine/gfx/Bitmap.h"
#include "engine/input/EventSystem.h"
#include "engine/scene/Scene.h"
#include "support/Fakes.h"

namespace Velloran {

/// Runs the real engine without a display, on a temporary data folder and a hand-stepped clock. Set the public fields,
/// then `Start`. An error in the log fails the test unless it was expected. One harness runs at a time.
class EngineHarness {
public:
    EngineHarness() = default;
    virtual ~EngineHarness();

    // Read by `Start`.

    Vec2i ScreenSize{540, 1080};
    Insets UnsafeArea;
    int MemoryMegabytes = 8192;
    std::string LaunchUrl;
    /// Overrides of the deployment settings.
    nlohmann::json Settings = nlohmann::json::object();
    std::uint64_t Seed = 1;

    // These last across restarts.

    ManualClock Clock;
    FakeShell Shell;
    FaultyFileSystem Files;
    const Path& DataFolder() const { return _dataFolder.Location(); }

    void Start();
    /// Quits in order, as closing the window does.
    void Quit();
    void Restart();
    bool IsRunning() const { return _running; }

    // Time. Before each frame the harness lets the thread pool and the network finish what they have, so that a test
    // runs the same way every time.

    double FrameSeconds = 1.0 / 60;
    /// Switch this off while a server stalls on purpose.
    bool WaitsForNetwork = true;

    void Step(int frames = 1);
    void Advance(double seconds);
    /// False when the condition did not come to hold within that much game time.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double seconds = 30);

    /// Runs frames until the task has ended, and gives its outcome.
    template <class T>
    T Await(Task<T> task, double seconds = 30) {
        task.Start();
        if (!RunUntil([&task] { return task.IsCompleted(); }, seconds)) {
            throw std::runtime_error("The awaited task did not end");
        }
        return std::move(task).operator co_await().await_resume();
    }

    void Pause();
    void Resume();

    // The scene. A path is node names joined by "/", each somewhere inside the one before; only active nodes count.

    Node* Find(std::string_view path) const;
    /// Throws when there is no such node.
    Node& Get(std::string_view path) const;
    Vec2 CenterOf(const Node& node) const { return node.WorldRect().Center(); }

    // The player's hands, through the real input path. Each call runs the frames that the gesture takes.

    void Tap(Vec2 point);
    void Tap(const Node& node) { Tap(CenterOf(node)); }
    void Tap(std::string_view path) { Tap(Get(path)); }
    /// Comes to rest before it lets go.
    void Drag(Vec2 from, Vec2 to, int frames = 12);
    /// Lets go at full speed.
    void Fling(Vec2 from, Vec2 to, int frames = 6);
    /// Two fingers, side by side around `center`.
    void Pinch(Vec2 center, float fromDistance, float toDistance, int frames = 12);
    void Wheel(Vec2 point, float notches);
    void PressBack();
    void Type(const std::string& text);
    /// One piece of input, and one frame.
    void Send(RawInput input);

    // The screen. It is drawn only when a test looks at it.

    Bitmap Screenshot();
    Color32 PixelAt(Vec2 point);
    /// As a PNG file, for a person to look at.
    void SaveScreenshot(const Path& file);

    // The log.

    /// From now on, errors that contain `text` do not fail the test. An empty text allows all.
    void AllowErrors(std::string text);
    /// The number of lines so far, of any level, that contain `text`.
    int CountLogged(std::string_view text) const;
    /// The errors so far, allowed or not, from the one with that number on.
    std::vector<std::string> LoggedErrors(std::size_t from = 0) const;

protected:
    /// Provides an object that the harness goes on owning.
    template <class T>
    static void Lend(T& object) {
        Registry::Provide(std::shared_ptr<T>(std::shared_ptr<void>(), &object));
    }

    /// Runs at the end of `Start`.
    virtual void OnStarted() {}

private:
    void Record(LogLevel level, std::string_view message);
    void MovePointer(Vec2 from, Vec2 to, int frames);

    TemporaryFolder _dataFolder;
    bool _running = false;
    mutable std::mutex _logMutex;
    std::vector<std::string> _log;
    std::vector<std::string> _errors;
    std::vector<std::string> _allowedErrors;
};

}  // namespace Velloran
