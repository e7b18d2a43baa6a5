/*
 * Opens and closes the painting page, saves its progress when the player rests, and tears the page
 * down and rebuilds it when memory is short. `SetProgressUpdate` marks a change,
 * `CheckWriteProgress` waits for the rest, and `GameProgressSave` writes the fills and then the
 * thumbnail. `HideGamingAsync` destroys the page but leaves `AppModel::InGaming` set, and from
 * that `ShowGamingAsync` knows that a page is owed. `_rebuildAbort` calls such a rebuild off when
 * another picture is opened meanwhile.
 */
#include "painting/ModelGaming.h"

#include "app/MainBus.h"
#include "app/NotifyMgr.h"
#include "app/graphics/GCMgr.h"
#include "app/state/AppModel.h"
#include "app/state/ConfigModel.h"
#include "app/ui/UIEvents.h"
#include "app/ui/UILayerController.h"
#include "app/ui/UtilUI.h"
#include "app/util/UtilLog.h"
#include "app/util/ValueText.h"
#include "catalogue/thumbnails/ThumbnailItem.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "painting/GamingModel.h"
#include "painting/GamingSystem.h"
#include "painting/render/GameResultCloner.h"
#include "screens/loading/CompLowLoading.h"
#include "services/analytics/EventTracker.h"

namespace Velloran {
namespace {

constexpr double RestBeforeSaveSeconds = 0.9;
/// The system gets this long to take memory back, before the ad and again before the rebuild.
constexpr int MemorySettleMilliseconds = 1500;
constexpr int LowMemoryTeardown = 2;

Node* GameLayer() {
    UILayerController* panels = UILayerController::Instance();
    return panels ? panels->GetNode().FindChild("Game") : nullptr;
}

Node* GamingPage() {
    const Node* layer = GameLayer();
    // The first child of the layer is taken for the page. Null means that the layer is missing or
    // empty.
    return layer && !layer->Children().empty() ? layer->Children().front().Get() : nullptr;
}

void HideCover() {
    if (CompLowLoading* cover = CompLowLoading::Instance()) {
        cover->Hide();
    }
}

}  // namespace

LevelDataPtr ModelGaming::CurrentLevelData() const {
    return MainBus::Get<GamingModel>().CurrentLevelData;
}

bool ModelGaming::IsGuide() const {
    return MainBus::Get<ConfigModel>().IsUser_guide_enable;
}

void ModelGaming::EnterGamingAndLoadingByLevelDataAsync(const LevelDataPtr& level) {
    ThumbnailItem& thumbnail = level->Thumbnail();
    // Held across the switch of pages, so that a tile letting go of the thumbnail meanwhile is not
    // its last user.
    thumbnail.Retain();
    MainBus::Get<GamingSystem>().LoadAndEnterGame(level);
    thumbnail.Release();
}

void ModelGaming::OpenGaming(Action onCompleted) {
    UtilUI::ShowGamingPage(std::move(onCompleted));
}

void ModelGaming::CloseGamingAtOnce() {
    if (Node* page = GamingPage()) {
        // The save starts before the page and the layers go, because the thumbnail is drawn from
        // them.
        SaveIfDirty();
        page->Destroy();
    } else if (!IsNeedShowGaming()) {
        return;
    }
    // A page that was torn down is not to come back over the next picture.
    std::exchange(_rebuildAbort, {}).Cancel();
    // A cancelled rebuild returns without resetting this flag or hiding the cover, so both are
    // done here.
    IsShowGamingAsync = false;
    HideCover();
    MainBus::Get<AppModel>().InGaming = false;
    MainBus::Get<GamingSystem>().ClearLevelMemory(true);
    UtilUI::ShowMain();
}

void ModelGaming::SetProgressUpdate() {
    _progressDirty = true;
    _lastProgressTime = Time::RealSeconds();
}

void ModelGaming::CheckWriteProgress() {
    if (_lastProgressTime && Time::RealSeconds() - *_lastProgressTime > RestBeforeSaveSeconds) {
        // Cleared so that one rest leads to one save; the next change starts the clock again.
        _lastProgressTime.reset();
        SaveIfDirty();
    }
}

void ModelGaming::SaveIfDirty(SaveOptions options) {
    if (_progressDirty) {
        GameProgressSave(options);
    }
}

Task<> ModelGaming::GameProgressSave(SaveOptions options) {
    // Keeps the record alive across the waits, even if the page replaces or drops its own.
    const std::shared_ptr<OperationRecord> record = CurOperationRecord;
    if (!record) {
        co_return;
    }
    UtilLog::LogWarning(fmt::format("{}GameProgressSave True {} {}", options.ByPage ? "GamingController " : "",
                                    BoolText(options.Thumbnail), BoolText(options.Immediate)));
    // The fills go first: they matter most, and a tile that hears of the new thumbnail reads the progress too.
    const Handle<Node> page = GamingPage();
    // Not awaited yet, so the thumbnail need not wait for the disk. The result is collected at the
    // end.
    const Task<bool> written = MainBus::Get<GamingSystem>().SaveLevelData(*record);
    if (options.Thumbnail) {
        // Cleared before the wait, so that a change made during the save marks the progress dirty
        // again. A save without a thumbnail leaves the flag set, and a later one still makes the
        // thumbnail.
        _progressDirty = false;
        co_await SaveThumbnail(record, options);
    }
    // The page's periodic save tries again. Once the page is gone, that is left to `GallerySystem`.
    if (!co_await written && page) {
        _progressDirty = true;
    }
}

Task<> ModelGaming::SaveThumbnail(std::shared_ptr<OperationRecord> record, SaveOptions options) {
    if (!record->Dirty()) {
        co_return;
    }
    LevelData& level = *record->Level();
    try {
        // The coloured outline is used only once a coloured picture is finished.
        const bool useColorOutline = level.LevelColor == LevelColorType::Color && record->GameComplete();
        const RenderTexturePtr thumbnail = GameResultCloner::Instance().GetThumbnailTexture(useColorOutline);
        if (!thumbnail) {
            co_return;
        }
        co_await MainBus::Get<GamingSystem>().UpdateThumbnail(thumbnail, options.Immediate);
        level.IsDirty = true;
        NotifyMgr::Instance().ViewNotify.Dispatch(NotifyKey::LevelUpdated, level.LevelUuid);
        if (!options.ByPage) {
            NotifyMgr::Instance().ViewNotify.Dispatch(NotifyKey::ProgressSaved);
        }
    } catch (const std::exception& exception) {
        // A failed thumbnail ends here, so `GameProgressSave` still goes on to check whether the
        // fills were written.
        if (options.ByPage) {
            MainBus::SendEvent(ComEventShowToast{"Save thumbnail failed"});
        }
        UtilLog::LogError(exception.what());
    }
}

void ModelGaming::ApplicationQuit() {
    UtilLog::LogWarning("ApplicationQuit");
    SaveIfDirty({.Immediate = true});
}

bool ModelGaming::IsNeedShowGaming() const {
    // True after a teardown for low memory: the game is still on and its layer exists, but the
    // page is gone.
    return MainBus::Get<AppModel>().InGaming && GameLayer() && !GamingPage();
}

Task<> ModelGaming::HideGamingAsync() {
    if (!IsNeedHide()) {
        co_return;
    }
    EventTracker::RecordLowMemory(LowMemoryTeardown);
    Node* page = GamingPage();
    // A page that is leaving would not be rebuilt, and the cover would stay.
    if (!page || !MainBus::Get<AppModel>().InGaming) {
        co_return;
    }
    SaveIfDirty();
    if (CompLowLoading* cover = CompLowLoading::Instance()) {
        cover->Show();
    }
    // Passing false keeps the picture current for the rebuild.
    MainBus::Get<GamingSystem>().ClearLevelMemory(false);
    // The page takes its banner with it.
    page->Destroy();
    GCMgr::Instance().GCCollect();
    co_await Delay(MemorySettleMilliseconds);
}

Task<> ModelGaming::ShowGamingAsync() {
    if (IsShowGamingAsync || !IsNeedShowGaming()) {
        co_return;
    }
    // Set before the first wait, so that a second call during the delay does not start another
    // rebuild.
    IsShowGamingAsync = true;
    // A copy, because `CloseGamingAtOnce` cancels the member and puts a new token in its place.
    const CancellationToken abort = _rebuildAbort;
    GamingSystem& system = MainBus::Get<GamingSystem>();
    co_await Delay(MemorySettleMilliseconds);
    try {
        if (!abort.IsCancelled()) {
            co_await system.LoadLevelCheckState(CurrentLevelData());
        }
        // Asked again after the load, since the page may have been closed during either wait. The
        // cover is left alone here because whoever cancelled has hidden it.
        if (abort.IsCancelled()) {
            co_return;
        }
        OpenGaming([this, &system] {
            // Reset only when the page is up, so the rebuild counts as running until then.
            IsShowGamingAsync = false;
            Invoke(system.GamingDelayInit);
        });
    } catch (const std::exception& exception) {
        UtilLog::LogError(exception.what());
        IsShowGamingAsync = false;
    }
    // Reached after a caught failure too, so the cover does not stay over the screen.
    HideCover();
}

}  // namespace Velloran
