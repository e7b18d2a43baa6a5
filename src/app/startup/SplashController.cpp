/*
 * Runs the splash from the first frame to its own removal. `OnCreate` keeps the node across
 * scenes, arms the delayed loading text, loads the main scene and starts `MainBus`. After that,
 * `HideSplash` ends the splash, or `ShowFailed` offers a retry whose tap arms the loading text
 * again.
 */
#include "app/startup/SplashController.h"

#include "app/MainBus.h"
#include "app/MainScene.h"
#include "engine/async/Waits.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"

namespace Velloran {
namespace {

constexpr int LoadingDelayMilliseconds = 3000;
constexpr float PulseSeconds = 0.8f;
constexpr float FailedFadeSeconds = 0.4f;
constexpr int FramesBeforeSlide = 10;
constexpr float SlideSeconds = 1.3f;
constexpr int RestMilliseconds = 200;
constexpr float FadeOutSeconds = 1;

/// Takes over from a fade that is still under way.
Tween FadeTo(const Handle<CanvasGroup>& group, float alpha, float seconds) {
    Tween::KillAllOf(*group);
    return Tweens::Fade(group, alpha, seconds);
}

}  // namespace

SplashController* SplashController::Instance() {
    return Scene::Instance().FindComponent<SplashController>();
}

void SplashController::OnCreate() {
    Scene::Instance().KeepAcrossScenes(GetNode());
    _parts.Retry->Clicked.Connect(this, &SplashController::OnClickRetry);
    _parts.Retry->Interactable = false;
    ArmLoading();
    Scene::Instance().Load(BuildMainScene);
    MainBus::Instance().InitMainBus();
}

// Every wait, the first or after a retry, gets the full 3 seconds before the loading text appears.
void SplashController::ArmLoading() {
    _loading = StartRoutine(ShowLoading());
}

Task<> SplashController::ShowLoading() {
    co_await Delay(LoadingDelayMilliseconds);
    // After a retry the dots may still have the alpha at which the last loop was killed. Each loop
    // runs 1 to 0 to 1, so it has to start from 1.
    _parts.Pulse->SetAlpha(1);
    co_await FadeTo(_parts.Loading, 1, PulseSeconds);
    _loadingSequence = Sequence(*this)
                           .Append(Tweens::Fade(_parts.Pulse, 0, PulseSeconds).SetEase(Ease::InOutQuad))
                           .Append(Tweens::Fade(_parts.Pulse, 1, PulseSeconds).SetEase(Ease::InOutQuad))
                           .SetLoops(Tween::Forever);
}

Task<> SplashController::HideSplash() {
    // Keeps a loading text that is still waiting out its delay from appearing during the slide.
    _loading.Stop();
    co_await DelayFrames(FramesBeforeSlide);
    co_await Tweens::AnchoredY(_parts.Background, 0, SlideSeconds).SetEase(Ease::InOutQuint);
    co_await Delay(RestMilliseconds);
    _loadingSequence.Kill();
    co_await Tweens::Fade(_parts.Whole, 0, FadeOutSeconds);
    GetNode().Destroy();
}

Task<> SplashController::ShowFailed(Action retryAction) {
    // Stored before the button is enabled, so a tap finds it.
    _retryAction = std::move(retryAction);
    _loading.Stop();
    // The endless loop outlives the routine that started it, so stopping `_loading` is not enough.
    _loadingSequence.Kill();
    _parts.Retry->Interactable = true;
    co_await FadeTo(_parts.Loading, 0, FailedFadeSeconds);
    // The player may have retried already.
    if (_parts.Retry->Interactable) {
        co_await FadeTo(_parts.Failed, 1, FailedFadeSeconds);
    }
}

// Disabling the button blocks a second tap and tells a `ShowFailed` still in its first fade not to
// bring the failed text back. The action is emptied before it runs, so a new one stored during the
// call is kept.
void SplashController::OnClickRetry() {
    _parts.Retry->Interactable = false;
    ArmLoading();
    FadeTo(_parts.Failed, 0, FailedFadeSeconds);
    // Last, because a retry that fails at once shows the failed state again from inside this call.
    Invoke(std::exchange(_retryAction, nullptr));
}

}  // namespace Velloran
