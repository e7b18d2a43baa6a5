/*
 * Carries a picture from the tap on its tile through loading and saving to restart or deletion.
 * Pages are opened by events, while a load runs as a coroutine that leaves its outcome in
 * `GamingModel` for others to poll. `ModelGaming::LoadLeveling` admits one load at a time, and
 * `_loadAbort` tells a load that was given up that it no longer counts. Switching to another
 * picture goes through `ClearLevelMemory(true)`, which ends the old load before its layers can be
 * mistaken for the new ones.
 */
#include "painting/GamingSystem.h"

#include "app/MainBus.h"
#include "app/graphics/GCMgr.h"
#include "app/state/AppModel.h"
#include "app/state/ConfigModel.h"
#include "app/ui/UIEvents.h"
#include "app/ui/UtilUI.h"
#include "app/util/AppUtil.h"
#include "app/util/DebugLogger.h"
#include "catalogue/thumbnails/ThumbnailItem.h"
#include "painting/GamingModel.h"
#include "painting/ModelGaming.h"
#include "painting/ModelLoading.h"
#include "painting/load/LevelLoad.h"
#include "painting/load/PictureFiles.h"
#include "painting/render/GameResultCloner.h"
#include "painting/render/GamingAreasRenderer.h"
#include "painting/works/GallerySystem.h"
#include "services/analytics/EventTracker.h"

namespace Velloran {
namespace {

GamingModel& Model() {
    return MainBus::Get<GamingModel>();
}

}  // namespace

void GamingSystem::OnClickLevelItem(const LevelDataPtr& tapped, ShowInPage fromPage, const std::string& category,
                                    int index) {
    const LevelDataPtr level = ModelUserLevelData::Instance().ConvertToUserLevelData(tapped);
    if (!level) {
        return;
    }
    DebugLogger("GamingSystem").Log("level item click " + level->LevelUuid);
    // A deep link can arrive in the middle of a painting.
    ModelGaming::Instance().CloseGamingAtOnce();

    GamingModel& model = Model();
    model.OpenFromCategory = category;
    model.OpenFromPage = fromPage;
    model.LevelItemIndex = index;
    model.LocalFile = false;

    // Captures the pointer by value, because the continue dialog may run this long after the tap
    // has returned.
    const auto paint = [level] { ModelGaming::Instance().EnterGamingAndLoadingByLevelDataAsync(level); };
    if (level->LevelSave.IsCompleted()) {
        MakeCurrent(level);
        // The load starts from the page's callback, not here, so the result page comes up first.
        LoadAndEnterResult([this, level] { LoadLevelAlways(level); });
    } else if (level->LevelSave.IsNoProgress() || MainBus::Get<AppModel>().CurrentPageType != PageType::Gallery) {
        paint();
    } else {
        MakeCurrent(level);
        EnterContinue(paint, [] {});
    }
}

/// What was loaded, or is loading, for another picture must not pass for this one's.
void GamingSystem::MakeCurrent(const LevelDataPtr& level) {
    // The same object keeps its layers and status, so a picture that is still loaded need not be
    // loaded again. Otherwise the clearing comes first, while the old picture is still current.
    if (Model().CurrentLevelData != level) {
        ClearLevelMemory(true);
        Model().CurrentLevelData = level;
    }
}

void GamingSystem::LoadAndEnterResult(Action onLoadAsync) {
    const auto onShown = [onLoadAsync = std::move(onLoadAsync)] {
        UtilUI::HideMain();
        Invoke(onLoadAsync);
    };
    MainBus::SendEvent(ComEventShowUI{PageType::Result, {onShown}});
}

void GamingSystem::EnterContinue(Action onContinue, Action onLoadAsync) {
    MainBus::SendEvent(ComEventShowUI{PageType::Continue, {std::move(onContinue), std::move(onLoadAsync)}});
}

void GamingSystem::LoadAndEnterGame(const LevelDataPtr& level) {
    // Both tests are needed: `Completed` alone may belong to another picture, and a matching id
    // may still be loading or have failed.
    if (Model().LevelUuid() == level->LevelUuid && Model().LoadStatus() == LevelLoadStatus::Completed) {
        EnterGameDirectly();
        return;
    }
    Model().EntryStyle = EntryStyle::Loading;
    ModelLoading::Instance().LevelUUID = level->LevelUuid;
    MainBus::SendEvent(ComEventShowUI{PageType::Loading});
    LoadLevelAlways(level);
}

void GamingSystem::EnterGameDirectly() {
    Model().EntryStyle = EntryStyle::Directly;
    ModelGaming::Instance().OpenGaming(UtilUI::HideMain);
}

void GamingSystem::LoadLevelAlways(const LevelDataPtr& level) {
    // Set before the load starts, so that pollers do not take the previous outcome for this one.
    Model().SetLoadStatus(LevelLoadStatus::Loading);
    MainBus::Get<GallerySystem>().PreAddLevel(level);
    LoadLevelCheckState(level);
}

// `level` is taken by value because the coroutine can outlive the caller's reference.
Task<> GamingSystem::LoadLevelCheckState(LevelDataPtr level) {
    ModelGaming& gaming = ModelGaming::Instance();
    if (gaming.LoadLeveling || !level) {
        co_return;
    }
    // Each load has a token of its own, and only the newest is not cancelled.
    std::exchange(_loadAbort, {}).Cancel();
    // A copy of its own, since `AbortLoad` and the next load work on the member while this one is
    // suspended.
    const CancellationToken abort = _loadAbort;
    gaming.LoadLeveling = true;
    LevelLoad load(std::move(level), abort);
    co_await load.Run();
    // A cancelled load leaves the flag alone: `AbortLoad` has already cleared it, and a newer load
    // may have set it again since.
    if (!abort.IsCancelled()) {
        gaming.LoadLeveling = false;
    }
}

void GamingSystem::OnRetryLoading() {
    // Checked here as well as in `LoadLevelCheckState`, or the status would change although no
    // load starts.
    if (!ModelGaming::Instance().LoadLeveling) {
        Model().SetLoadStatus(LevelLoadStatus::Loading);
        LoadLevelCheckState(Model().CurrentLevelData);
    }
}

void GamingSystem::AbortLoad() {
    _loadAbort.Cancel();
    // The cancelled coroutine will not clear this itself, and until it is cleared no other load
    // can start.
    ModelGaming::Instance().LoadLeveling = false;
}

Task<bool> GamingSystem::SaveLevelData(const OperationRecord& record) {
    LevelSaveData& save = record.Level()->LevelSave;
    // The percentage is cut, not rounded, so 99.7 would be stored as 99. Only a complete record
    // gets `CompletedRate`.
    save.LevelRate = record.GameComplete() ? LevelSaveData::CompletedRate : static_cast<int>(record.Percent());
    save.LevelPlaybackIndex = record.CurrentHistory();
    save.LevelPlayedSeconds = Model().RealGamePaintTime;
    return MainBus::Get<GallerySystem>().CheckAndSaveLevel(record.Level());
}

Task<bool> GamingSystem::SaveLevelDataInResult() {
    return MainBus::Get<GallerySystem>().CheckAndSaveLevel(Model().CurrentLevelData);
}

Task<> GamingSystem::UpdateThumbnail(RenderTexturePtr texture, bool immediate) {
    return Model().CurrentLevelData->Thumbnail().ForceUpdateTexture(std::move(texture), immediate);
}

void GamingSystem::CreateResultTexture(GamingAreasRenderer& renderer) {
    // Frees the previous result before the new texture is created, so the two do not take up
    // memory together.
    ClearLevelResult();
    GamingModel& model = Model();
    const RTConfig& config = MainBus::Get<ConfigModel>().ResultRTConfig;
    const Vec2i size = model.GamingRenderConfig.WallpaperSaveSize * config.SizeScale;
    model.DataRTResult = RenderTextureMgr::Instance().Create(size.x, size.y, config.Format);
    // The areas are filled before the cloner draws them, so none shows half painted in the image.
    renderer.ForceComplete();
    GameResultCloner& cloner = GameResultCloner::Instance();
    cloner.Init(renderer);
    cloner.SaveToTexture(*model.TextureResult(), model.CurrentLevelData->LevelColor == LevelColorType::Color);
}

void GamingSystem::ClearLevelResult() {
    RenderTextureMgr::Instance().Remove(std::exchange(Model().DataRTResult, nullptr));
}

void GamingSystem::ClearLevelMemory(bool leave) {
    GamingModel& model = Model();
    // The exchange empties the model's field before the texture is removed, so the model does not
    // keep a layer that is gone. `DataRTResult` is not among these; `ClearLevelResult` frees it.
    RenderTextureMgr::Instance().Remove(std::exchange(model.DataRTOutline, nullptr));
    RenderTextureMgr::Instance().Remove(std::exchange(model.DataRTColor, nullptr));
    AppUtil::TryRelease(std::exchange(model.TextureStencil, nullptr));
    model.LevelStencils = nullptr;
    // Without `leave` the picture stays current and the status is untouched. The low-memory
    // teardown in `ModelGaming` relies on this to load the same picture again later.
    if (leave) {
        AbortLoad();
        model.SetLoadStatus(LevelLoadStatus::Idle);
    }
    GCMgr::Instance().GC();
    model.DataCleaning = false;
}

void GamingSystem::RestartLevel(const Action& callback) {
    const LevelDataPtr level = Model().CurrentLevelData;
    EventTracker::ResultClickRestart(level->LevelUuid, Model().OpenFromPage);
    ClearLevelRecord();
    // Clearing the record wipes the fills but keeps the layers, so a loaded picture reopens
    // without a load. In that case the page opens before `callback` runs; otherwise `callback`
    // runs first and the loading page follows.
    if (Model().LoadStatus() == LevelLoadStatus::Completed) {
        EnterGameDirectly();
        Invoke(callback);
    } else {
        Invoke(callback);
        ModelGaming::Instance().EnterGamingAndLoadingByLevelDataAsync(level);
    }
}

Task<> GamingSystem::DeleteLevel(Action callback) {
    // Held in a local because the model may point to another picture by the time the save returns.
    const LevelDataPtr level = Model().CurrentLevelData;
    EventTracker::ResultClickDelete(level->LevelUuid, Model().OpenFromPage);
    // The wipe comes before the save, so it is the emptied record that gets stored.
    ClearLevelRecord();
    if (const auto files = PictureFiles::Of(*level)) {
        DeleteLocalZipFiles(*files);
    }
    co_await MainBus::Get<GallerySystem>().CheckAndSaveLevel(level);
    // A link may have opened another picture meanwhile.
    if (Model().CurrentLevelData == level) {
        ClearLevelMemory(true);
    }
    Invoke(callback);
}

// Needs a current picture. It deletes the thumbnail's file but does not store the works;
// `DeleteLevel` does that itself.
void GamingSystem::ClearLevelRecord() {
    LevelData& level = *Model().CurrentLevelData;
    level.LevelSave.LevelPlaybackIndex.clear();
    level.LevelSave.LevelRate = 0;
    level.IsDirty = true;
    level.Thumbnail().DeleteFile();
    Model().Layout->ClearFills();
    level.Thumbnail().ForceUseDefaultTexture();
}

}  // namespace Velloran
