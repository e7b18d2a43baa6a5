/*
 * Takes the painting page from loading to leaving. Show builds it through ShowGame and puts it on
 * the screen; DelayInit then brings in the strip and the numbers, after which IsReady holds. The
 * page ends either through Hide or, once the picture is complete, through GamingCompleteCheck, and
 * both pass through LevelGame, which stops the timers and saves. The steps are coroutines and the
 * page can be destroyed while one of them waits, which is what the IsDestroyed checks after a wait
 * are for.
 */
#include "painting/page/GamingController.h"

#include "app/MainBus.h"
#include "app/device/ModelLowPhone.h"
#include "app/state/AppModel.h"
#include "app/state/ConfigModel.h"
#include "app/ui/UIEvents.h"
#include "app/ui/UtilUI.h"
#include "app/util/UtilLog.h"
#include "app/util/ValueText.h"
#include "painting/GamingModel.h"
#include "painting/GamingSystem.h"
#include "painting/ModelGaming.h"
#include "painting/page/GamingEvents.h"
#include "painting/render/GameResultCloner.h"
#include "screens/shared/PageSlide.h"
#include "services/ads/ModelAD.h"

namespace Velloran {
namespace {

constexpr int AutosaveTicks = 10;
/// The finished picture stands alone for this long before the result page comes.
constexpr int ResultDelayMilliseconds = 400;

}  // namespace

void GamingController::OnCreate() {
    CompUIBase::OnCreate();
    _parts.Debug->GetNode().SetActive(AppModel::DebugMode());
    _parts.Debug->Clicked.Connect(_parts.Brush.Get(), &GamingBrush::FillGroup);
    _parts.Close->Clicked.Connect(this, &GamingController::Back);
    _parts.Brush->ProgressChanged.Connect(this, &GamingController::GamingProgressCheck);
    // The hook is stored outside the page and may be called after it is gone, so it holds the page
    // weakly and then does nothing.
    MainBus::Get<GamingSystem>().GamingDelayInit = [page = WeakHandle(*this)] {
        if (const auto alive = page.Lock()) {
            alive->DelayInit();
        }
    };
}

Task<> GamingController::Show(std::vector<Action> callbacks) {
    // Only the first call builds the page; a later one returns at once without running its
    // callbacks.
    if (std::exchange(_showStarted, true)) {
        co_return;
    }
    ModelGaming::Instance().GamingLoading = true;
    try {
        co_await ShowGame();
    } catch (const std::exception& exception) {
        // This destroys the node, so the check below ends Show before the page is displayed or a
        // callback runs. GamingLoading is then put back by OnDestroy.
        OnBuildFailed(exception.what());
    }
    if (IsDestroyed()) {
        co_return;
    }
    const bool directly = MainBus::Get<GamingModel>().EntryStyle == EntryStyle::Directly;
    if (directly) {
        co_await PageSlide::In(GetNode());
    } else {
        GetNode().SetActive(true);
        co_await NextFrame();
    }
    if (IsDestroyed()) {
        co_return;
    }
    if (!callbacks.empty()) {
        Invoke(callbacks.front());
    }
    // A page entered directly starts its own second stage. Otherwise that is left to the
    // GamingDelayInit hook set in OnCreate.
    if (directly) {
        DelayInit();
    }
    ModelGaming::Instance().GamingLoading = false;
}

Task<> GamingController::ShowGame() {
    ModelLowPhone::Instance().CheckClearOtherThumbnail();
    MainBus::Get<AppModel>().InGaming = true;
    MainBus::Get<GamingModel>().ResetTempData();
    // The core comes first because it ends with ApplyPreviousOperation, and the brush has no
    // record to offer before that.
    co_await StartPaintingCore();
    if (IsDestroyed()) {
        co_return;
    }
    _parts.Brush->InitGroups();
    _parts.Hints->InitTreasure();
    _parts.Zoom->InitOutline();
    _parts.Hints->UpdateItems();
    RegisterTasks();
    GamingEvents::OnEnterLevel();
    _parts.Banner->InitBannerAsync();
    // Set last, so that DelayInit refuses to run on a page that is still being built or whose
    // build threw.
    _loadingCompleted = true;
}

Task<> GamingController::StartPaintingCore() {
    const GamingModel& model = MainBus::Get<GamingModel>();
    co_await _parts.Areas->Init(model.RendererSize);
    if (IsDestroyed()) {
        co_return;
    }
    _parts.View->Init(model.GamingRenderConfig.MinScale, model.GamingRenderConfig.MaxScale,
                      MainBus::Get<AppModel>().GamingScaleDefault);
    GameResultCloner::Instance().Init(*_parts.Areas);
    _parts.Areas->EnableSplatterEffect = MainBus::Get<ConfigModel>().SettingPaintAnimation();
    // Comes after the areas are initialised, since the saved fills are drawn onto them.
    _parts.Brush->ApplyPreviousOperation();
}

void GamingController::RegisterTasks() {
    const auto save = [] { ModelGaming::Instance().SaveIfDirty({.ByPage = true}); };
    // Captures the bare page, which is sound only because Clear aborts the tasks on leaving and in
    // OnDestroy. Each run adds one to the counters, so the interval of 1 and the counters' unit
    // belong together.
    const auto countSecond = [this] {
        GamingModel& model = MainBus::Get<GamingModel>();
        ++model.RealGamePaintTime;
        ++model.SingleGamePaintTime;
        ++model.SinglePlayerIdleTimer;
        _parts.Hints->CheckDoubleAD();
    };
    _tasks = {ScheduleTask::Create(AutosaveTicks, true, save, "SaveProgress"),
              ScheduleTask::Create(1, true, countSecond, "GameTimer")};
}

void GamingController::OnBuildFailed(const std::string& reason) {
    UtilLog::LogError(reason);
    GamingModel& model = MainBus::Get<GamingModel>();
    model.SetLoadStatus(LevelLoadStatus::FileFailed, "ShowGame_" + reason);
    MainBus::Get<GamingSystem>().ClearLevelMemory(false);
    MainBus::Get<AppModel>().InGaming = false;
    GetNode().Destroy();
    // With no loading page to show the failure, the player must not be left before an empty screen.
    if (std::exchange(ModelGaming::Instance().IsShowGamingAsync, false) || model.EntryStyle == EntryStyle::Directly) {
        UtilUI::ShowMain();
    }
}

Task<> GamingController::DelayInit() {
    // The order of the two tests matters: a call that comes before the build is complete leaves
    // _delayInitStarted false, so a later call can still do the work.
    if (!_loadingCompleted || std::exchange(_delayInitStarted, true)) {
        co_return;
    }
    ModelGaming::Instance().IsDelayIniting = true;
    _parts.Strip->DelayInit();
    co_await NextFrame();
    co_await _parts.Zoom->ShowNumbers();
    if (IsDestroyed()) {
        co_return;
    }
    // From here on IsReady can be true; until then Back and Hide do nothing.
    _pageShowed = true;
    ModelGaming::Instance().IsDelayIniting = false;
    _parts.Hints->EnterGuide();
    // A page that was torn down right after the last fill comes back with nothing left to paint.
    GamingCompleteCheck();
}

void GamingController::OnUpdate() {
    ModelGaming::Instance().CheckWriteProgress();
}

void GamingController::OnPause(bool paused) {
    UtilLog::LogWarning("OnApplicationPause " + BoolText(paused));
    if (paused) {
        ModelGaming::Instance().SaveIfDirty({.Thumbnail = false, .ByPage = true});
    }
}

void GamingController::OnQuit() {
    ModelGaming::Instance().ApplicationQuit();
}

void GamingController::GamingProgressCheck() {
    if (!_pageHiding) {
        // The treasure is checked first, because completing the picture releases the hints in
        // Clear.
        _parts.Hints->GamingTreasureCheck();
        GamingCompleteCheck();
    }
}

Task<> GamingController::GamingCompleteCheck() {
    // Reached after a fill and at the end of DelayInit. LevelGame sets _pageHiding before it waits
    // for anything, so the completion is counted and shown once even if both callers find the
    // picture complete.
    if (_pageHiding || !_parts.Brush->Record().GameComplete()) {
        co_return;
    }
    GamingEvents::OnCompleted();
    co_await LevelGame(true);
    if (IsDestroyed()) {
        co_return;
    }
    MainBus::Get<GamingSystem>().CreateResultTexture(*_parts.Areas);
    co_await Delay(ResultDelayMilliseconds);
    if (!IsDestroyed()) {
        // The page stays alive behind the result page and goes when this callback is run. Passing
        // true keeps the level's memory.
        MainBus::SendEvent(ComEventShowUI{PageType::Result, {[page = Handle(*this)] { page->DestroyGaming(true); }}});
    }
}

void GamingController::Back() {
    // After the last fill the way out is the result page.
    if (IsReady() && !_parts.Brush->Record().GameComplete()) {
        UtilUI::HideGamingPage();
    }
}

Task<> GamingController::Hide(Action /*callback*/) {
    if (!IsReady()) {
        co_return;
    }
    co_await LevelGame(false);
    if (IsDestroyed()) {
        co_return;
    }
    MainBus::Get<GamingModel>().DataCleaning = true;
    co_await PageSlide::Out(GetNode());
    DestroyGaming(false);
}

Task<> GamingController::LevelGame(bool completed) {
    // Set before anything else: it makes IsReady false, so a second Hide, a Back or another
    // completion check during the waits below is turned away.
    _pageHiding = true;
    MainBus::Get<AppModel>().InGaming = false;
    Clear();
    // Nothing may be filled after this save, nor disturb the glide.
    _parts.Brush->SetEnabled(false);
    _parts.Group->Interactable = false;
    GamingEvents::LeaveEventTrack(_parts.Brush->Record());
    // The glide and the save run side by side, and the page goes on only when both are done.
    co_await WhenAll(
        {_parts.View->ResetForExit(completed), ModelGaming::Instance().GameProgressSave({.ByPage = true})});
    _parts.Banner->Close();
}

void GamingController::DestroyGaming(bool isFinish) {
    if (IsDestroyed()) {
        return;
    }
    // The result page still needs a finished picture.
    if (!isFinish) {
        MainBus::Get<GamingSystem>().ClearLevelMemory(true);
    }
    GetNode().Destroy();
    ModelAD::Instance().ShowADInterWhenLeave();
}

void GamingController::Clear() {
    // Runs on leaving and again in OnDestroy. The exchange empties the list, so the second run
    // finds no task to abort.
    for (const std::shared_ptr<ScheduleTask>& task : std::exchange(_tasks, {})) {
        task->Abort();
    }
    _parts.Hints->Release();
}

void GamingController::OnDestroy() {
    Clear();
    ModelGaming& gaming = ModelGaming::Instance();
    // Show and DelayInit return early when the page is destroyed and leave their flags raised, so
    // they are lowered here for the next page.
    gaming.GamingLoading = gaming.IsDelayIniting = gaming.IsGamingAreaInit = false;
    gaming.Clear();
}

}  // namespace Velloran
