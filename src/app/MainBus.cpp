/*
 * Brings the app up, from registering models and systems to the main page. `Init` prepares the
 * little that must exist first; `InitMainBus` registers the rest and starts the asynchronous part.
 * That waits for every system's start-up task, sends the launch events, and then either opens the
 * game or offers a retry on the splash. A retry returns to the same check, so both ways in end in
 * the same place.
 */
#include "app/MainBus.h"

#include "app/device/NativeUtil.h"
#include "app/links/ModelDeepLink.h"
#include "app/startup/SplashController.h"
#include "app/startup/Starter.h"
#include "app/state/AppModel.h"
#include "app/state/ConfigModel.h"
#include "app/state/KeyModel.h"
#include "app/timing/ScheduleTask.h"
#include "app/util/UtilQuill.h"
#include "catalogue/api/ApiModel.h"
#include "catalogue/cache/CacheCleanerHelper.h"
#include "catalogue/cache/CacheSystem.h"
#include "catalogue/launch/MainSystem.h"
#include "catalogue/lists/DailyModel.h"
#include "catalogue/lists/LibraryModel.h"
#include "catalogue/lists/LibrarySystem.h"
#include "catalogue/network/NetworkSystem.h"
#include "engine/async/Waits.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "painting/GamingModel.h"
#include "painting/GamingSystem.h"
#include "painting/hints/PlayerModel.h"
#include "painting/works/GallerySystem.h"
#include "platform/NativePlugin.h"
#include "services/ads/AdSystem.h"
#include "services/ads/RecordBanner.h"
#include "services/analytics/EventTrackSystem.h"
#include "services/analytics/EventTracker.h"
#include "services/remote/RemoteEventMgr.h"

namespace Velloran {
namespace {

/// A slow launch is reported as a random time from this range, in milliseconds.
constexpr int LowestLaunchTimeCap = 9000;
constexpr int LaunchTimeCapEnd = 12000;
constexpr int TicksPerMinute = 60;

}  // namespace

// The fold runs from left to right, and each model's `OnInit` ends before the next model is
// registered. A model can therefore use only those listed before it.
template <class... Models>
void MainBus::InitModels() {
    (Register(std::make_unique<Models>()).OnInit(), ...);
}

// Collects the start-up tasks without waiting for them. They are deferred, so a system's task may
// use another that stands later in the list.
template <class... Systems>
void MainBus::InitSystems() {
    (_asyncInitTasks.push_back(Register(std::make_unique<Systems>()).AsyncInit()), ...);
}

void MainBus::Init() {
    InitModels<AppModel>();
    Starter::Instance();
}

// Models come before systems, so that a system can rely on them from its construction. The
// stopwatch starts first, to count the registration too.
void MainBus::InitMainBus() {
    TotalLaunchStopwatch.Start();
    InitModels<ApiModel, ConfigModel, ScheduleModel, GamingModel, PlayerModel, KeyModel, LibraryModel, DailyModel,
               GalleryModel>();
    InitSystems<NetworkSystem, CacheSystem, EventTrackSystem, AdSystem, MainSystem, LibrarySystem, GallerySystem,
                GamingSystem>();
    NativeUtil::UpdateRefreshRate();
    AsyncInit();
}

Task<> MainBus::AsyncInit() {
    co_await WhenAll(std::move(_asyncInitTasks));
    // Stopped before `OnLaunchStart`, which reports this time; the frames waited for there do not
    // count.
    TotalLaunchStopwatch.Stop();
    co_await OnLaunchStart();
    Starter::Instance().Init();
    RemoteEventMgr::Instance().Init();
    CheckLaunchResult();
}

Task<> MainBus::OnLaunchStart() {
    CheckFirstLoadApp();
    CheckDailyLoadApp();
    co_await NextFrame();
    EventTracker::AppSplashShow();
    EventTracker::SdkInitSuccess();
    co_await NextFrame();
}

void MainBus::CheckFirstLoadApp() {
    const int cap = Random::Instance().Range(LowestLaunchTimeCap, LaunchTimeCapEnd);
    // With a cap of 10,000, a launch of 4,200 ms is reported as it is, and one of 15,000 ms as
    // 10,000.
    const int introTime = std::min(RoundToInt(TotalLaunchStopwatch.ElapsedMilliseconds()), cap);
    AppModel& app = Get<AppModel>();
    if (app.IsFirstRun()) {
        // The first read fixes the time.
        app.FirstRunTime();
        EventTracker::LaunchAppFirst(0, introTime, RoundToInt(RequestStopwatch.ElapsedMilliseconds()), introTime);
        NativePlugin::Instance().RequestPermission("android.permission.POST_NOTIFICATIONS");
    } else {
        EventTracker::LaunchApp(0, introTime, introTime);
    }
}

void MainBus::CheckDailyLoadApp() {
    AppModel& app = Get<AppModel>();
    if (app.IsFirstRunToday()) {
        EventTracker::LaunchAppDaily(app.CurrentNaturalDay());
        CacheCleanerHelper::Instance().StartScan();
    }
    // Stored after the check above, which needs to see the time of the previous run.
    app.SetLastRunTime(Time::LocalNow());
}

void MainBus::CheckLaunchResult() {
    if (Get<MainSystem>().LaunchDataReady) {
        OnLaunchSuccess();
    } else {
        OnLaunchFailed();
    }
}

void MainBus::OnLaunchSuccess() {
    // The warm-start benchmark waits for a line with exactly this text, so the two must change
    // together.
    Log::Info("OnLaunchSuccess");
    _frameworkReady.Complete();
    // The splash may be gone already, and the launch goes on without it.
    if (SplashController* splash = SplashController::Instance()) {
        splash->HideSplash();
    }
    EventTracker::ShowMainPage();
    EventTracker::NetworkLaunchApp(NativeUtil::GetNetworkType());
    StartTimer();
    RecordBanner::Instance().GameEnter();
    ModelDeepLink::Instance().Handle();
    Log::Info("deep link {}", Application::Instance().LaunchUrl);
    UtilQuill::SetLogEnable(AppModel::DebugMode());
}

void MainBus::OnLaunchFailed() {
    if (SplashController* splash = SplashController::Instance()) {
        splash->ShowFailed([this] { RetryLoad(); });
    }
}

// Repeats only the main system's start-up, since the other systems have finished theirs. Another
// failure shows the retry again, so the player can try any number of times.
Task<> MainBus::RetryLoad() {
    co_await Get<MainSystem>().AsyncInit();
    CheckLaunchResult();
}

void MainBus::StartTimer() {
    AppModel& app = Get<AppModel>();
    // The timers keep a reference to the model, which is sound because `MainBus` owns it for the
    // whole run.
    ScheduleTask::Create(TicksPerMinute, true, [&app] {
        // Counted before the report, so the event includes the minute that has just ended: the
        // first one sent after a count of 0 says 1.
        app.SetCurrentPlayMinutes(app.CurrentPlayMinutes() + 1);
        if (app.IsFirst24Hours()) {
            EventTracker::OnlineTimeFirst24Hours(app.CurrentPlayMinutes());
        }
    });
    ScheduleTask::Create(1, true, [&app] { ++app.CurrentFrontSecond; });
}

}  // namespace Velloran
