/*
 * Runs a frame in a fixed order and reports pause, focus and quitting to the scene first and to
 * the application's signals second. SetPaused sets the flag that makes later calls of Step skip
 * the clock, input, updates and tweens. A pause or focus state that is already set is ignored.
 */
#include "engine/FrameLoop.h"

#include "engine/async/MainThread.h"
#include "engine/async/Waits.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Redraw.h"
#include "engine/core/Time.h"
#include "engine/input/EventSystem.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Preferences.h"
#include "engine/tween/Tween.h"

namespace Velloran {

void FrameLoop::Step() {
    Scene& scene = Scene::Instance();
    if (_paused) {
        MainThread::RunPosted();
    } else {
        Time::BeginFrame();
        MainThread::RunPosted();
        EventSystem::Instance().Dispatch();
        scene.Update();
        ResumeDueWaits();
        Tween::AdvanceAll(Time::DeltaTime());
        scene.LateUpdate();
    }
    scene.EndFrame();
    Preferences::Instance().SaveIfDue();
}

void FrameLoop::SetPaused(bool paused) {
    if (std::exchange(_paused, paused) == paused) {
        return;
    }
    if (paused) {
        EventSystem::Instance().CancelPointers();
    } else {
        Time::SkipToNow();
        RequestRedraw();
    }
    Scene::Instance().SendPause(paused);
    Log::Guard([paused] { Application::Instance().PauseChanged.Emit(paused); });
    if (paused) {
        // Comes after the handlers, so that preferences they write because of the pause are saved
        // too.
        Preferences::Instance().Save();
    }
}

void FrameLoop::SetFocused(bool focused) {
    if (std::exchange(_focused, focused) != focused) {
        Scene::Instance().SendFocus(focused);
        Log::Guard([focused] { Application::Instance().FocusChanged.Emit(focused); });
    }
}

void FrameLoop::Quit() {
    Scene::Instance().SendQuit();
    Log::Guard([] { Application::Instance().Quitting.Emit(); });
    // Comes last, so that the handlers above can still reach the objects in the registry.
    Registry::Shutdown();
}

}  // namespace Velloran
