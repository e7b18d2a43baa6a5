/*
 * Shows a finished picture, plays its replay and lets the player share, save, restart or delete
 * it. `Show` starts `TryShowResult`, which waits until the page is visible and the level is
 * loaded; `InitPlayback` then makes the image if needed and sets `_resultLoadCompleted`. That flag
 * opens the buttons that need the level, and `Retire` or `SlideOut` clears it again. `_pageShowed`
 * and `_pageHiding` keep the page from closing too early or twice. The page leaves through
 * `SlideOut`, which destroys it last.
 */
#include "screens/result/ResultController.h"

#include "app/MainBus.h"
#include "app/state/AppModel.h"
#include "app/state/ConfigModel.h"
#include "app/ui/UIEvents.h"
#include "app/ui/UtilUI.h"
#include "app/util/AppUtil.h"
#include "engine/core/Log.h"
#include "engine/core/Translation.h"
#include "engine/gfx/Artwork.h"
#include "engine/gfx/Markup.h"
#include "engine/gfx/Painter.h"
#include "engine/tween/Tweens.h"
#include "painting/GamingModel.h"
#include "painting/GamingSystem.h"
#include "painting/works/GallerySystem.h"
#include "platform/PhotoAlbum.h"
#include "platform/ShareSheet.h"
#include "screens/shared/PageSlide.h"
#include "screens/toast/ToastController.h"
#include "services/analytics/EventTracker.h"

namespace Velloran {
namespace {

constexpr int SaveQuality = 75;
constexpr float WaitingActionsAlpha = 0.4f;
constexpr float ActionsFadeSeconds = 0.2f;

// The watermark, in pixels of the result image.
constexpr char WatermarkArt[] = "watermark";
constexpr float WatermarkScale = 0.8f;
constexpr Vec2 WatermarkInset{5, 40};

std::string ImageFileName() {
    const DateParts now = SplitDate(Time::LocalNow());
    return fmt::format("{:04}-{:02}-{:02}-{:02}-{:02}-{:02}.jpg", now.Year, now.Month, now.Day, now.Hour, now.Minute,
                       now.Second);
}

Task<Result<Path>> SaveToAlbum(RenderTexturePtr image) {
    // Encodes first, so an image that cannot become a JPEG never reaches the album.
    Result<Bytes> jpeg = AppUtil::RTToJPG(*image, SaveQuality);
    if (!jpeg) {
        co_return Failure{jpeg.Error()};
    }
    co_return co_await PhotoAlbum::Instance().Save(std::move(*jpeg), ConfigModel::SaveImageFolderName(),
                                                   ImageFileName());
}

void OnShareOrSave() {
    AppModel& app = MainBus::Get<AppModel>();
    app.SetCurrentShareAndSaveCount(app.CurrentShareAndSaveCount() + 1);
    if (app.IsFirst24Hours() && app.CurrentShareAndSaveCount() == 1) {
        EventTracker::ShareDownloadLikeFirst24Hours();
    }
}

}  // namespace

ResultController::ResultController(Parts parts)
    : _parts(std::move(parts)),
      _gamingModel(MainBus::Get<GamingModel>()),
      _gamingSystem(MainBus::Get<GamingSystem>()) {}

LevelData& ResultController::Level() const {
    return *_gamingModel.CurrentLevelData;
}

void ResultController::OnCreate() {
    UIBaseController::OnCreate();
    _parts.Close->Clicked.Connect(this, &ResultController::OnClickClose);
    _parts.Play->Clicked.Connect(this, &ResultController::OnClickReplay);
    _parts.Delete->Clicked.Connect(this, &ResultController::OnClickDelete);
    _parts.Share->Clicked.Connect(this, &ResultController::OnClickShare);
    _parts.Save->Clicked.Connect(this, &ResultController::OnClickSave);
    _parts.Restart->Clicked.Connect(this, &ResultController::OnClickRestart);
    _parts.Watermark->Clicked.Connect(this, &ResultController::OnClickWatermark);
    _parts.Playback->PlayingChanged.Connect(this, &ResultController::ShowPlaying);
    _parts.Watermark->GetNode().SetActive(false);
    _parts.Waiting->SetActive(false);
    _parts.Failed->SetActive(false);
    // The buttons are connected already and only look dimmed; their handlers check
    // `_resultLoadCompleted` until `InitPlayback` brings them to full strength.
    _parts.Actions->SetAlpha(WaitingActionsAlpha);
    _parts.Tools->SetAlpha(WaitingActionsAlpha);
    _dataWatermark = MaterialMgr::Instance().Create(Shader::Find("Textured"));
    ShowPlaying(false);
}

void ResultController::OnDestroy() {
    MaterialMgr::Instance().Remove(std::exchange(_dataWatermark, nullptr));
    _thumbnail.Reset();
}

Task<> ResultController::Show(std::vector<Action> callbacks) {
    if (GetNode().ActiveSelf()) {
        co_return;
    }
    // Not awaited, since it waits for `_pageShowed`, which is set only at the end of this method.
    TryShowResult();
    co_await UtilTween::Alpha0To1Async(GetNode().SetActive(true));
    // Gives missing callbacks an empty action, so that both indexes exist. The second is kept for
    // `SlideOut`.
    callbacks.resize(2);
    Invoke(callbacks[0]);
    _actionHide = callbacks[1];
    _pageShowed = true;
}

Task<> ResultController::TryShowResult() {
    // Straight from painting, the level and its image are ready and can be shown while the page
    // fades in. Otherwise the thumbnail stands in until `InitPlayback` has rendered the image.
    const bool justFinished = _gamingModel.LoadStatus() == LevelLoadStatus::Completed && _gamingModel.TextureResult();
    if (justFinished) {
        ShowInfo();
        _parts.Finished->SetTexture(_gamingModel.TextureResult());
    } else {
        _thumbnail = ThumbnailReference(Level().Thumbnail());
        _parts.Finished->SetTexture(_thumbnail.Item()->Texture());
        _parts.Waiting->SetActive(true);
    }
    // Ends on a failed load as well, so the status is checked again below.
    co_await WaitUntil(
        [this] { return IsDestroyed() || (_pageShowed && _gamingModel.LoadStatus() != LevelLoadStatus::Loading); });
    if (IsDestroyed() || _pageHiding) {
        co_return;
    }
    _parts.Waiting->SetActive(false);
    if (_gamingModel.LoadStatus() != LevelLoadStatus::Completed) {
        ShowFailure();
        co_return;
    }
    ShowInfo();
    _parts.Outline->SetTexture(_gamingModel.TextureOutline());
    co_await InitPlayback(!justFinished);
}

void ResultController::ShowFailure() {
    _parts.Failed->SetActive(true);
    _parts.Actions->GetNode().SetActive(false);
    _parts.Tools->GetNode().SetActive(false);
}

std::string ResultController::PiecesLine(std::string_view caption, std::size_t areaCount) {
    // Cuts off the caption's last character and appends the number: "Pieces:" with 120 areas
    // becomes "Pieces" and a coloured 120. The offset comes from the parsed characters, because
    // the last one can take several bytes, as a full-width colon does in UTF-8. An empty caption
    // is not cut.
    const std::vector<StyledCharacter> characters = ParseText(caption, {}, /*markup=*/false);
    return fmt::format("{} <color=#2396BE>{}</color>",
                       caption.substr(0, characters.empty() ? 0 : characters.back().Offset), areaCount);
}

void ResultController::ShowInfo() {
    _parts.AreaCount->SetText(PiecesLine(Translate("result/piecesNumber"), _gamingModel.LevelAreas().size()));
    _parts.Watermark->GetNode().SetActive(!Level().LevelSave.LevelWatermarkDisabled);
}

Task<> ResultController::InitPlayback(bool needCreateResult) {
    co_await _parts.Renderer->Init(RenderSize);
    if (IsDestroyed() || _pageHiding) {
        co_return;
    }
    if (needCreateResult) {
        _gamingSystem.CreateResultTexture(*_parts.Renderer);
        _parts.Finished->SetTexture(_gamingModel.TextureResult());
        // The replay takes its pace from one frame, which must not be the long one that rendered the image.
        co_await DelayFrames(2);
        if (IsDestroyed() || _pageHiding) {
            co_return;
        }
    }
    _resultLoadCompleted = true;
    Tweens::Fade(_parts.Actions, 1, ActionsFadeSeconds);
    Tweens::Fade(_parts.Tools, 1, ActionsFadeSeconds);
    if (!Level().LevelSave.LevelWatermarkDisabled) {
        // Drawn into the result texture itself, so shared and saved images carry it, and removing
        // it takes a new rendering.
        AddWatermark(*_gamingModel.TextureResult());
    }
    _parts.Playback->Start();
}

void ResultController::AddWatermark(const RenderTexture& image) const {
    Artwork& artwork = Artwork::Instance();
    const Vec2 size = artwork.SizeOf(WatermarkArt);
    const Vec2 drawn = size * WatermarkScale;
    // Rasterised at the size it is drawn at, so the texture is not stretched.
    const TexturePtr mark = Texture::Create(artwork.Rasterize(WatermarkArt, drawn));
    const RenderTarget target(image);
    Painter painter(target);
    painter.SetState({.Clip = target.Bounds()});
    painter.DrawTexture(mark.get(), {image.Width() - size.x - WatermarkInset.x, WatermarkInset.y, drawn.x, drawn.y}, {},
                        WholeTexture, {}, _dataWatermark->Obj.get());
    painter.Finish();
}

void ResultController::ShowPlaying(bool playing) {
    _parts.IconPlaying->SetActive(playing);
    _parts.IconStop->SetActive(!playing);
    // The caption names what a tap would do, the opposite of the current state.
    _parts.PlayCaption->SetText(Translate(playing ? "result/stop" : "result/replay"));
}

bool ResultController::CheckResultTexture() const {
    if (!_gamingModel.TextureResult()) {
        ShowToast("Not ready yet. Retry later.");
        return false;
    }
    return true;
}

void ResultController::OnClickReplay() {
    // Stopping needs no check of the load, as a replay starts only after the result was completed.
    if (_parts.Playback->IsPlaying()) {
        _parts.Playback->Stop();
    } else if (_resultLoadCompleted) {
        _parts.Playback->Start();
    }
}

Task<> ResultController::OnClickShare() {
    if (!_resultLoadCompleted || _imageSharing || !CheckResultTexture()) {
        co_return;
    }
    // Blocks a second tap until the sheet is done. Saving has its own flag and may run alongside.
    _imageSharing = true;
    const Task<bool> sharing =
        ShareSheet::Instance().Share(GraphicsDevice::Instance().ReadPixels(*_gamingModel.TextureResult()),
                                     ImageFileName(), ConfigModel::SaveImageFolderName());
    // Counted when the sheet is asked for, whatever comes of it, and reported while `Level()` is
    // still the picture that was shared.
    OnShareOrSave();
    EventTracker::ResultClickShare(Level().LevelUuid, _gamingModel.OpenFromPage);
    const bool shared = co_await sharing;
    _imageSharing = false;
    if (shared) {
        ShowToast(Translate("toast/shareSuccessful"));
    }
}

Task<> ResultController::OnClickSave() {
    if (!_resultLoadCompleted || _imageSaving || !CheckResultTexture()) {
        co_return;
    }
    _imageSaving = true;
    const Task<Result<Path>> saving = SaveToAlbum(_gamingModel.TextureResult());
    OnShareOrSave();
    EventTracker::ResultClickDownload(Level().LevelUuid, _gamingModel.OpenFromPage);
    const Result<Path> saved = co_await saving;
    _imageSaving = false;
    if (!saved) {
        Log::Warning("The image was not saved: {}", saved.Error());
    }
    ShowToast(Translate(saved ? "toast/saveSuccessful" : "toast/saveFailed"));
}

void ResultController::OnClickWatermark() {
    if (_pageHiding) {
        return;
    }
    EventTracker::ResultClickWatermark(Level().LevelUuid, _gamingModel.OpenFromPage);
    RemoveWatermarkShow();
}

void ResultController::RemoveWatermarkShow() {
    if (CheckResultTexture()) {
        _parts.Playback->Stop();
        // The answer comes later, so the callback keeps the level the removal was asked for, and
        // not whichever is current by then.
        const Action onSuccess = [page = Handle(*this), level = _gamingModel.CurrentLevelData] {
            page->RemoveWatermark(level);
        };
        MainBus::SendEvent(ComEventShowUI{PageType::Watermark, {onSuccess}});
    }
}

void ResultController::RemoveWatermark(const LevelDataPtr& level) {
    // Set before anything else: `InitPlayback` may still be waiting, and will then leave the
    // watermark out, so nothing is rendered here in that case. Once the result is completed, the
    // mark is already part of the image, which has to be made anew.
    level->LevelSave.LevelWatermarkDisabled = true;
    if (level != _gamingModel.CurrentLevelData) {
        // A link has opened another picture since the ad was asked for.
        MainBus::Get<GallerySystem>().CheckAndSaveLevel(level);
        return;
    }
    if (_resultLoadCompleted) {
        _gamingSystem.CreateResultTexture(*_parts.Renderer);
        _parts.Finished->SetTexture(_gamingModel.TextureResult());
    }
    _parts.Watermark->GetNode().SetActive(false);
    _gamingSystem.SaveLevelDataInResult();
}

void ResultController::OnClickDelete() {
    if (_resultLoadCompleted) {
        const Action erase = [page = Handle(*this)] {
            // Retiring waits for the confirmation, so a player who declines finds the page and its
            // replay as they were.
            if (page->Retire()) {
                page->_gamingSystem.DeleteLevel([page] { page->OnClickClose(); });
            }
        };
        MainBus::SendEvent(ComEventShowUI{PageType::DeleteConfirm, {erase}});
    }
}

void ResultController::OnClickRestart() {
    if (_resultLoadCompleted) {
        const Action restart = [page = Handle(*this)] {
            if (page->Retire()) {
                // Leaves through `SlideOut` and not `Hide`, so `ShowMain` and `ClearLevelMemory`
                // are left out: the restarted level is still needed.
                page->_gamingSystem.RestartLevel([page] { page->SlideOut(nullptr); });
            }
        };
        MainBus::SendEvent(ComEventShowUI{PageType::RestartConfirm, {restart}});
    }
}

bool ResultController::Retire() {
    // Reads and clears the flag in one step, so of two confirmations just the first gets true, and
    // the buttons that check the flag are off from then on.
    if (!std::exchange(_resultLoadCompleted, false)) {
        return false;
    }
    // Comes before the alpha is set, because it stops the fade that would go on changing it.
    _parts.Playback->Abandon();
    _parts.Finished->SetAlpha(1);
    return true;
}

void ResultController::OnClickClose() {
    if (_pageShowed && !_pageHiding) {
        // The level is cleared only after the slide, so it can still be read for the report.
        Hide(nullptr);
        EventTracker::ResultClickBack(Level().LevelUuid, Level().LevelAllCategories);
    }
}

Task<> ResultController::Hide(Action callback) {
    // A page still coming in or already leaving drops the call, and the callback with it.
    if (!_pageShowed || _pageHiding) {
        return {};
    }
    _gamingSystem.AbortLoad();
    UtilUI::ShowMain();
    _gamingModel.DataCleaning = true;
    return SlideOut([&system = _gamingSystem, callback = std::move(callback)] {
        system.ClearLevelMemory(true);
        Invoke(callback);
    });
}

Task<> ResultController::SlideOut(Action callback) {
    // Makes `TryShowResult` and `InitPlayback` stop at their next check, and `Hide` ignore further
    // calls.
    _pageHiding = true;
    _resultLoadCompleted = false;
    _parts.Playback->Abandon();
    co_await PageSlide::Out(GetNode());
    Invoke(_actionHide);
    _gamingSystem.ClearLevelResult();
    Invoke(callback);
    // The callbacks and members are needed up to here, so the node goes last.
    GetNode().Destroy();
}

}  // namespace Velloran
