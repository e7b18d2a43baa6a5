/*
 * Runs the page shown between choosing a picture and painting it. OnUpdate drives it: each frame
 * moves the bar, which follows its own clock rather than the bytes received, and then checks the
 * load status. The page ends by fading into the painting page or by sliding out when closed; a
 * failure stops the bar until a retry resets it. _pageShowed and _pageHiding keep the way in, the
 * way out and a retry from running into each other.
 */
#include "screens/loading/LoadingController.h"

#include "app/MainBus.h"
#include "app/device/NativeUtil.h"
#include "app/state/AppModel.h"
#include "app/ui/UtilUI.h"
#include "catalogue/network/DownloadMgr.h"
#include "engine/tween/Tweens.h"
#include "painting/GamingModel.h"
#include "painting/GamingSystem.h"
#include "painting/ModelGaming.h"
#include "painting/ModelLoading.h"
#include "screens/loading/AuthorVirtual.h"
#include "screens/shared/PageSlide.h"
#include "services/ads/ModelAD.h"
#include "services/analytics/EventTracker.h"

namespace Velloran {
namespace {

constexpr float FadeSeconds = 0.3f;
constexpr float LongWaitSeconds = 5;
constexpr int ThumbRefreshFrames = 120;

// The bar, in percent. It runs evenly to the middle and then creeps towards its limit, until the picture is there.
constexpr float Full = 100;
constexpr float Middle = 50;
constexpr float CreepLimit = 99;
constexpr float EvenSpeed = 50;
constexpr float SprintGainPerFrame = 40;

Tween FadeTo(const Handle<CanvasGroup>& group, float alpha, float seconds = FadeSeconds) {
    // Ends a fade that is still running, so that two of them do not pull the same alpha in
    // different directions.
    Tween::KillAllOf(*group);
    return Tweens::Fade(group, alpha, seconds);
}

}  // namespace

LoadingController::LoadingController(Parts parts)
    : _parts(std::move(parts)), _gamingModel(MainBus::Get<GamingModel>()) {}

void LoadingController::OnCreate() {
    UIBaseController::OnCreate();
    _parts.Close->Clicked.Connect(this, &LoadingController::OnClickClose);
    _parts.Retry->Clicked.Connect(this, &LoadingController::OnClickRetry);
}

Task<> LoadingController::Show(std::vector<Action> callbacks) {
    if (GetNode().ActiveSelf()) {
        co_return;
    }
    // Not awaited, so the picture can arrive while the page is still sliding in.
    LoadThumbAsync();
    ModelLoading::Instance().IsShowLoading = true;
    co_await PageSlide::In(GetNode());
    // The page can be closed during the slide, and must then neither hide the main page nor run
    // the callback.
    if (IsDestroyed()) {
        co_return;
    }
    UtilUI::HideMain();
    if (!callbacks.empty()) {
        Invoke(callbacks.front());
    }
    EventTracker::ShowLoading();
    _pageShowed = true;
}

void LoadingController::OnStart() {
    ResetLoading(true);
    ShowAuthor();
    ModelAD::Instance().ShowADInterWhenEnter();
    _stopwatchShowed.Start();
}

void LoadingController::OnDestroy() {
    _thumbnail.Release();
}

Task<> LoadingController::LoadThumbAsync() {
    if (const LevelDataPtr level = ModelLoading::Instance().GetCurrentLevelData()) {
        _thumbnail = ThumbnailReference(level->Thumbnail());
        co_await _thumbnail.Load();
        ShowThumb();
    }
}

void LoadingController::ShowThumb() {
    // OnUpdate comes back here every 120 frames, so a texture that the item receives later still
    // reaches the page.
    if (_thumbnail) {
        _parts.Thumb->SetTexture(_thumbnail.Item()->Texture());
    }
}

void LoadingController::ShowAuthor() {
    _parts.Author->SetText("From " + std::string(AuthorVirtual::GetAuthor(ModelLoading::Instance().LevelUUID)));
}

void LoadingController::ResetLoading(bool immediate) {
    _progressSpeed = EvenSpeed;
    // A picture that is already local starts with a full bar, so the next update can open the
    // painting page if the load is complete.
    SetProgressCurrent(_gamingModel.LocalFile ? Full : 0);
    _loadingStop = _loadingError = _loadingLongTime = false;
    _loadingTimer = 0;
    // A fade still running would bring the long-wait note back after its alpha is set to 0.
    Tween::KillAllOf(*_parts.LoadingLong);
    _parts.LoadingLong->SetAlpha(0);
    if (immediate) {
        _parts.Progress->SetAlpha(_gamingModel.LocalFile ? 0 : 1);
        _parts.Loading->SetAlpha(1);
    } else {
        FadeTo(_parts.Loading, 1);
    }
    SetCanvasFailedHide(immediate);
}

void LoadingController::SetCanvasFailedShow() {
    _parts.Failed->GetNode().SetActive(true);
    FadeTo(_parts.Failed, 1);
}

void LoadingController::SetCanvasFailedHide(bool immediate) {
    if (immediate) {
        _parts.Failed->SetAlpha(0);
        _parts.Failed->GetNode().SetActive(false);
    } else {
        // The node is switched off only when the fade has ended; doing it at once would cut the
        // fade short.
        FadeTo(_parts.Failed, 0).OnComplete([this] { _parts.Failed->GetNode().SetActive(false); });
    }
}

void LoadingController::SetProgressCurrent(float percent) {
    _progressCurrent = percent;
    _parts.Bar->SetFillAmount(percent / Full);
    // The fraction is cut off, so 98.9 reads as 98%.
    _parts.Percent->SetText(std::to_string(static_cast<int>(percent)) + "%");
}

void LoadingController::OnUpdate() {
    if (Time::FrameCount() % ThumbRefreshFrames == 0) {
        ShowThumb();
    }
    // Once the painting page was asked for, only its failing to build wakes this one.
    if (_loadingError || (_loadingStop && _gamingModel.LoadStatus() != LevelLoadStatus::FileFailed)) {
        return;
    }
    _loadingTimer += Time::DeltaTime();
    AdvanceProgress(Time::DeltaTime());
    // The flag lets the fade start once per attempt; ResetLoading clears it for the next.
    if (!_loadingLongTime && _loadingTimer > LongWaitSeconds) {
        _loadingLongTime = true;
        FadeTo(_parts.LoadingLong, 1);
    }
    const LevelLoadStatus status = _gamingModel.LoadStatus();
    if (status == LevelLoadStatus::DownloadFailed || status == LevelLoadStatus::FileFailed) {
        ShowFailure();
    }
}

void LoadingController::AdvanceProgress(float seconds) {
    if (_gamingModel.LocalFile) {
        _progressSpeed += SprintGainPerFrame;
    } else {
        // The bar reaches 50 after a second and then slows down: 49 percent a second at 50, 9 at
        // 90. It cannot pass 99 this way at ordinary frame times. Once the file is local the
        // branch above adds 40 to the speed every frame, which carries it over the end.
        _progressSpeed = _progressCurrent < Middle ? EvenSpeed : CreepLimit - _progressCurrent;
    }
    const float reached = _progressCurrent + _progressSpeed * seconds;
    SetProgressCurrent(std::min(reached, Full));
    // A full bar is not enough: it stays at 100 until the load is complete. The stop flag is set
    // before the painting page is asked for, so the next frame does not ask again.
    if (reached > Full && _gamingModel.LoadStatus() == LevelLoadStatus::Completed) {
        _loadingStop = true;
        ModelGaming::Instance().OpenGaming([page = Handle(*this)] { page->StartHideInGame(); });
    }
}

void LoadingController::ShowFailure() {
    _loadingError = true;
    FadeTo(_parts.Loading, 0);
    SetCanvasFailedShow();
    // SlideOut clears IsShowLoading, so a failure after the player has closed the page is not
    // tracked.
    if (const ModelLoading& loading = ModelLoading::Instance(); loading.IsShowLoading) {
        EventTracker::StartGamingFailed(loading.LevelUUID, "network error " + _gamingModel.LoadError(),
                                        NativeUtil::GetNetworkType());
    }
}

void LoadingController::StartHideInGame() {
    // Not awaited, so the time reported below leaves out the fades.
    HideInGame();
    _stopwatchShowed.Stop();
    EventTracker::LoadedLevel(static_cast<int>(_stopwatchShowed.ElapsedMilliseconds()), _gamingModel.LevelUuid());
}

Task<> LoadingController::HideInGame() {
    if (IsActiveAndEnabled()) {
        _pageHiding = true;
        // A quick load can finish before the page has slid in, and the fades must not start until
        // then. A destroyed page also ends the wait, as it might never be shown.
        co_await WaitUntil([this] { return _pageShowed || IsDestroyed(); });
        _parts.Close->Interactable = false;
        const float pictureScale = MainBus::Get<AppModel>().GamingScaleDefault * ScaleTarget;
        Tweens::Scale(_parts.ThumbFrame, pictureScale, 0.25f).SetEase(Ease::InOutQuad);
        FadeTo(_parts.ThumbBackground, 0, 0.14f);
        FadeTo(_parts.Loading, 0, 0.15f);
        Tweens::Fade(_parts.Background, 0, 0.2f).SetDelay(0.15f);
        // The last fade to end, 0.45 seconds after the start, so awaiting it covers the others:
        // the frame is done at 0.25 and the background at 0.35.
        co_await FadeTo(_parts.Page, 0, 0.2f).SetDelay(0.25f);
    }
    // The painting page waits for this even when the loading page was closed before it.
    UtilUI::HideMain();
    Invoke(MainBus::Get<GamingSystem>().GamingDelayInit);
    GetNode().Destroy();
}

Task<> LoadingController::Hide(Action callback) {
    // A page that is not open does not run the callback.
    if (!IsOpen()) {
        return {};
    }
    UtilUI::ShowMain();
    return SlideOut(std::move(callback));
}

Task<> LoadingController::SlideOut(Action callback) {
    ModelLoading::Instance().IsShowLoading = false;
    // Both flags are set before the slide, so the bar stops and Retry is refused while the page
    // moves out.
    _pageHiding = _loadingStop = true;
    MainBus::Get<GamingSystem>().AbortLoad();
    co_await PageSlide::Out(GetNode());
    Invoke(callback);
    GetNode().Destroy();
}

void LoadingController::OnClickClose() {
    if (!_parts.Close->Interactable) {
        return;
    }
    UtilUI::ShowMain();
    if ((_gamingModel.Cancelable || _loadingError) && IsOpen()) {
        SlideOut(nullptr);
    }
    DownloadMgr::Instance().Abort();
}

void LoadingController::OnClickRetry() {
    // ResetLoading clears the error at once, so a second tap during the fade does not start
    // another retry.
    if (_loadingError && !_pageHiding) {
        ResetLoading(false);
        MainBus::Get<GamingSystem>().OnRetryLoading();
    }
}

}  // namespace Velloran
