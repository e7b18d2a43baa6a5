#pragma once

#include <filesystem>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Registry.h"
#include "engine/core/Signal.h"

namespace Velloran {

/// Who the running program is, and the events of its life. Whoever starts the engine fills it in; it lives in the
/// registry. Components can override `OnPause`, `OnFocus` and `OnQuit` instead of listening. Main thread only.
class Application {
public:
    static Application& Instance() { return Registry::Get<Application>(); }

    std::string ProductName;
    std::string Identifier;
    std::string Version;
    /// The folder for everything that the program keeps.
    std::filesystem::path PersistentDataPath;
    /// The link that the program was started or last activated with; empty when there is none.
    std::string LaunchUrl;
    int TargetFrameRate = 60;

    /// True on going to the background, false on coming back. No frames run in between.
    Signal<bool> PauseChanged;
    Signal<bool> FocusChanged;
    /// The last chance to start a save; work on the thread pool is finished before the program ends.
    Signal<> Quitting;
    Signal<> LowMemory;
    Signal<> BackPressed;
    Signal<const std::string&> DeepLinkActivated;

    /// Ends the program in order once this frame is over.
    void Quit() { _quitRequested = true; }
    bool QuitRequested() const { return _quitRequested; }

    void ActivateLink(const std::string& url) {
        LaunchUrl = url;
        DeepLinkActivated.Emit(url);
    }

private:
    bool _quitRequested = false;
};

/// The surface that the game is drawn on, in pixels with y upwards. Lives in the registry. Main thread only.
struct Screen {
    static Screen& Instance() { return Registry::Get<Screen>(); }

    Vec2i Size{540, 1080};
    /// What notches and system bars cover.
    Insets Unsafe;
    float RefreshRate = 60;

    Rect SafeArea() const {
        return Rect::FromCorners({Unsafe.Left, Unsafe.Bottom}, Vec2(Size) - Vec2(Unsafe.Right, Unsafe.Top));
    }
};

}  // namespace Velloran
