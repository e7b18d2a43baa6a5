/*
 * Drives the schedule from the frame update and reacts when the app pauses or resumes. Updates and
 * pauses do nothing until the ready signal sets `_running`. A pause records the time, the return
 * raises a flag, and the next update takes that flag and decides whether to show an ad.
 */
#include "app/timing/ScheduleController.h"

#include "app/MainBus.h"
#include "app/device/NativeUtil.h"
#include "app/startup/Starter.h"
#include "app/state/AppModel.h"
#include "app/state/ConfigModel.h"
#include "app/timing/ScheduleTask.h"
#include "painting/GamingModel.h"
#include "services/ads/BgRecord.h"
#include "services/ads/ModelAD.h"
#include "services/remote/RemoteConfigManager.h"

namespace Velloran {

Task<> ScheduleController::StartWhenReady() {
    co_await MainBus::FrameworkReady();
    _running = true;
    Main::Instance();
}

void ScheduleController::OnUpdate() {
    if (!_running) {
        return;
    }
    if (_timer < 1) {
        _timer += Time::DeltaTime();
    } else {
        // The sum restarts from 0 and carries nothing over, so one long frame gives one tick and
        // not several.
        _timer = 0;
        PollingTasks();
    }
    // The flag is cleared as it is read, so each return to the app is checked once.
    if (std::exchange(_isCheckBgAd, false)) {
        CheckBgAdAsync();
    }
    if (float& tapProtection = MainBus::Get<GamingModel>().LevelItemScrollFrameProtect; tapProtection > 0) {
        tapProtection -= Time::DeltaTime();
    }
}

void ScheduleController::PollingTasks() {
    auto& tasks = MainBus::Get<ScheduleModel>().ScheduleTasks;
    // An action may append tasks and make the vector reallocate, so the walk uses an index and
    // reads the size again each round.
    for (std::ptrdiff_t index = 0; index < std::ssize(tasks);) {
        if (tasks[index]->Polling()) {
            ++index;
        } else {
            // The next task slides into this index, which therefore must not advance.
            tasks.erase(tasks.begin() + index);
        }
    }
}

void ScheduleController::OnFocus(bool /*focused*/) {
    NativeUtil::UpdateRefreshRate();
}

void ScheduleController::OnPause(bool paused) {
    if (!_running) {
        return;
    }
    if (paused) {
        _pausedAt = Time::RealSeconds();
        MainBus::Get<AppModel>().CurrentFrontSecond = 0;
        BgRecord::Instance().EnterBackground();
    } else {
        RemoteConfigManager::Instance().OnApplicationPause(false);
        BgRecord::Instance().ExitBackground();
        _isCheckBgAd = true;
    }
}

Task<> ScheduleController::CheckBgAdAsync() {
    ConfigModel& config = MainBus::Get<ConfigModel>();
    // The cast drops the fraction: 120.9 seconds count as 120, which does not pass a limit of 120.
    if (!_pausedAt || !config.NeedShowAdResume(static_cast<int>(Time::RealSeconds() - *_pausedAt))) {
        co_return;
    }
    // An ad that was not shown leaves the ad timer running.
    if (co_await ModelAD::Instance().ShowInterstitial("background")) {
        BgRecord::Instance().IsAutoShowInterAD = true;
        config.ResetAdTimer();
    }
}

}  // namespace Velloran
