/*
 * Opens an SDL window with an OpenGL ES 3 context and drives the engine's frames from it. Run
 * takes the waiting events, calls the caller's hook, steps the frame loop, draws if a redraw was
 * requested, and sleeps until the next frame is due. Events go to the application, the frame loop
 * or the input queue; changes of size or display also update the shared screen data that drawing
 * and input translation use. The same object serves as the Shell for clipboard, links, files and
 * vibration.
 */
#include "engine/window/Window.h"

#include <chrono>
#include <cstdlib>
#include <thread>

#include <SDL.h>
#include <fmt/format.h>

#include "engine/FrameLoop.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Redraw.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/window/Opener.h"
#include "engine/window/SdlInput.h"

namespace Velloran {
namespace {

constexpr int FallbackRefreshRate = 60;
constexpr int PausedStepsPerSecond = 10;
/// Leaves room for the title bar and a margin.
constexpr float DisplayHeightShare = 0.9f;
constexpr float VibrationStrength = 0.5f;

// Makes a unique_ptr deleter out of an SDL release function. The call is itself a template, so
// that it also fits the GL context, which is a plain void pointer.
template <auto Free>
struct SdlDeleter {
    template <class T>
    void operator()(T* object) const {
        Free(object);
    }
};

/// SDL's video system, for as long as this lives.
struct SdlVideo {
    SdlVideo() {
        // A finger must not count as the mouse as well, and a painting game has no reason to keep the screen awake.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        // The click that brings the window to the front also reaches the game as input.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        // Without a display SDL falls back on drivers that show nothing. Where no display is named at all, asking
        // SDL would only have its drivers print their own complaints before our one line; SDL_VIDEODRIVER still picks
        // one, such as that of a bare console.
        if (NamesADisplay() && SDL_Init(SDL_INIT_VIDEO) == 0) {
            const std::string_view driver = SDL_GetCurrentVideoDriver();
            HasDisplay = driver != "offscreen" && driver != "dummy";
        }
    }
    SdlVideo(const SdlVideo&) = delete;
    // SDL allows this call even when SDL_Init was skipped or has failed.
    ~SdlVideo() { SDL_Quit(); }

    bool HasDisplay = false;

private:
    static bool NamesADisplay() {
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "SDL_VIDEODRIVER"}) {
            // A variable that is set but empty counts as not set.
            if (const char* value = std::getenv(name); value && *value) {
                return true;
            }
        }
        return false;
    }
};

// Twice as high as wide: a display with 1000 usable units of height gives 450 by 900. The width is
// limited to the display's, and without display bounds the screen's present size is used.
Vec2i PhoneShapedSize() {
    SDL_Rect display{};
    if (SDL_GetDisplayUsableBounds(0, &display) != 0) {
        return Screen().Size;
    }
    const int width = std::min(static_cast<int>(display.h * DisplayHeightShare / 2), display.w);
    return {width, 2 * width};
}

class SdlWindow : public Window {
public:
    Status Create(const std::string& title, std::optional<Vec2i> size) {
        if (!_video.HasDisplay) {
            return Failure{"there is no display to open a window on (DISPLAY or WAYLAND_DISPLAY must name one)"};
        }
        // SDL reads these attributes when it creates the window and the context, so they have to
        // be set before both.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
        for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
            SDL_GL_SetAttribute(channel, 8);
        }
        const Vec2i wanted = size ? *size : PhoneShapedSize();
        _window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, wanted.x,
                                       wanted.y, SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI));
        // Without a window there is no context either, so the one test below covers both failures.
        _context.reset(_window ? SDL_GL_CreateContext(_window.get()) : nullptr);
        if (!_context) {
            return Failure{fmt::format("OpenGL ES 3 is not available: {}", SDL_GetError())};
        }
        // The loop paces itself, so that a frame that is not drawn takes as long as one that is.
        SDL_GL_SetSwapInterval(0);
        MeasureScreen();
        return {};
    }

    void Run(const std::function<void()>& beforeFrame) override {
        FrameLoop& loop = FrameLoop::Instance();
        const Application& application = Application::Instance();
        double due = Time::RealSeconds();
        while (!application.QuitRequested()) {
            // The queue is emptied before the step, so a frame sees the input that arrived up to
            // its start.
            for (SDL_Event event; SDL_PollEvent(&event);) {
                Take(event);
            }
            beforeFrame();
            loop.Step();
            // The pause is tested first, so a request made while paused is not taken and is still
            // there when the loop resumes.
            if (!loop.IsPaused() && TakeRedrawRequest()) {
                Canvas::DrawAll();
                SDL_GL_SwapWindow(_window.get());
            }
            const int rate = loop.IsPaused() ? PausedStepsPerSecond : std::max(application.TargetFrameRate, 1);
            // A late frame moves the schedule instead of being caught up. At 60 frames a second, a
            // due time of 10.000 becomes 10.017, but if the clock already shows 10.050, that
            // becomes the new due time and there is no sleep.
            due = std::max(due + 1.0 / rate, Time::RealSeconds());
            std::this_thread::sleep_for(std::chrono::duration<double>(due - Time::RealSeconds()));
        }
    }

    void SetIcon(Bitmap icon) override {
        // SDL takes the first row as the top one, so the rows are turned round first.
        icon.FlipVertically();
        // The surface uses the bitmap's pixels in place, so `icon` has to outlive it, as it does
        // here.
        const std::unique_ptr<SDL_Surface, SdlDeleter<SDL_FreeSurface>> surface(SDL_CreateRGBSurfaceWithFormatFrom(
            icon.Row(0).data(), icon.Width(), icon.Height(), 32, icon.Width() * 4, SDL_PIXELFORMAT_RGBA32));
        SDL_SetWindowIcon(_window.get(), surface.get());
    }

    void Raise() override {
        // Raising alone does not bring back a minimised window.
        SDL_RestoreWindow(_window.get());
        SDL_RaiseWindow(_window.get());
    }

    std::string Clipboard() override {
        // SDL hands over ownership of this text, which has to go back through SDL_free. The
        // returned string is a copy made before that.
        const std::unique_ptr<char, SdlDeleter<SDL_free>> text(SDL_GetClipboardText());
        return text ? text.get() : "";
    }

    void SetClipboard(const std::string& text) override { SDL_SetClipboardText(text.c_str()); }

    bool OpenUrl(const std::string& url) override {
        // The opener would read a leading dash as an option.
        return !url.empty() && url.front() != '-' && SDL_OpenURL(url.c_str()) == 0;
    }

    Task<bool> OpenFile(std::filesystem::path file) override { return OpenWithDesktop(std::move(file)); }

    void Vibrate(int milliseconds) override {
        // Haptics start with the first vibration. Once the subsystem is running, this branch is
        // skipped, so a device is not looked for again; without one the method does nothing.
        if (!SDL_WasInit(SDL_INIT_HAPTIC) && SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0 && SDL_NumHaptics() > 0) {
            _haptic.reset(SDL_HapticOpen(0));
        }
        if (_haptic && SDL_HapticRumbleInit(_haptic.get()) == 0) {
            SDL_HapticRumblePlay(_haptic.get(), VibrationStrength, milliseconds);
        }
    }

    /// Loopback counts, and that is always there.
    NetworkReachability Reachability() override { return NetworkReachability::LocalArea; }

private:
    void MeasureScreen() {
        Screen& screen = Screen::Instance();
        // Two sizes are kept because they differ on high-density displays: mouse events come in
        // window units, while drawing needs pixels.
        SDL_GetWindowSize(_window.get(), &_size.x, &_size.y);
        SDL_GL_GetDrawableSize(_window.get(), &screen.Size.x, &screen.Size.y);
        SDL_DisplayMode mode{};
        SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(_window.get()), &mode);
        // SDL gives a rate of 0 when it does not know it, and `mode` stays zeroed if the query
        // fails.
        screen.RefreshRate = static_cast<float>(mode.refresh_rate > 0 ? mode.refresh_rate : FallbackRefreshRate);
        GraphicsDevice::Instance().UseWindowBackBuffer(screen.Size);
        RequestRedraw();
    }

    // Quitting, low memory and window events are dealt with here; the rest is offered to
    // TranslateInput, and what that does not know is dropped.
    void Take(const SDL_Event& event) {
        if (event.type == SDL_QUIT) {
            Application::Instance().Quit();
        } else if (event.type == SDL_APP_LOWMEMORY) {
            Log::Guard([] { Application::Instance().LowMemory.Emit(); });
        } else if (event.type == SDL_WINDOWEVENT) {
            Take(event.window);
        } else if (auto input = TranslateInput(event, _size, Screen::Instance().Size)) {
            EventSystem::Instance().Queue(std::move(*input));
        }
    }

    void Take(const SDL_WindowEvent& event) {
        FrameLoop& loop = FrameLoop::Instance();
        switch (event.event) {
            case SDL_WINDOWEVENT_MINIMIZED:
            case SDL_WINDOWEVENT_HIDDEN:
                loop.SetPaused(true);
                break;
            // A hidden or minimised window may come back by any of these three events, so each of
            // them ends the pause.
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_SHOWN:
                loop.SetPaused(false);
                break;
            case SDL_WINDOWEVENT_FOCUS_GAINED:
            case SDL_WINDOWEVENT_FOCUS_LOST:
                loop.SetFocused(event.event == SDL_WINDOWEVENT_FOCUS_GAINED);
                break;
            case SDL_WINDOWEVENT_SIZE_CHANGED:
            // Another display can have a different pixel density and refresh rate even if the
            // window keeps its size.
            case SDL_WINDOWEVENT_DISPLAY_CHANGED:
                MeasureScreen();
                break;
            case SDL_WINDOWEVENT_EXPOSED:
                RequestRedraw();
                break;
            default:
                break;
        }
    }

    // Members are destroyed in reverse order, so the haptic device, the context and the window go
    // before SDL shuts down. This one has to stay first.
    SdlVideo _video;
    std::unique_ptr<SDL_Window, SdlDeleter<SDL_DestroyWindow>> _window;
    std::unique_ptr<void, SdlDeleter<SDL_GL_DeleteContext>> _context;
    std::unique_ptr<SDL_Haptic, SdlDeleter<SDL_HapticClose>> _haptic;
    // Not zero, because TranslateInput divides by it.
    Vec2i _size{1, 1};
};

}  // namespace

Result<std::shared_ptr<Window>> Window::Open(const std::string& title, std::optional<Vec2i> size) {
    const auto window = std::make_shared<SdlWindow>();
    // On failure the window is destroyed on return and is not registered as the Shell.
    if (const Status created = window->Create(title, size); !created) {
        return Failure{created.Error()};
    }
    Registry::Provide<Shell>(window);
    return std::shared_ptr<Window>(window);
}

}  // namespace Velloran
