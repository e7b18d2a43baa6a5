/*
 * Drives the services that need a call in each frame and starts the background ones. The frame
 * count, timers and game tasks run from the first update, while the ads join once `Init` has
 * finished. Returning from a pause goes to `ModelGaming`, and a low-memory warning frees memory
 * before it is recorded.
 */
#include "app/startup/Starter.h"

#include "app/MainBus.h"
#include "app/device/ModelLowPhone.h"
#include "app/graphics/GCMgr.h"
#include "app/graphics/GraphicsMgrs.h"
#include "app/state/GameSettings.h"
#include "app/timing/TimeMgr.h"
#include "catalogue/launch/GameTaskMgr.h"
#include "engine/core/Application.h"
#include "engine/core/Device.h"
#include "engine/core/Log.h"
#include "painting/ModelGaming.h"
#include "platform/Attribution.h"
#include "platform/CrashReporter.h"
#include "screens/loading/CompLowLoading.h"
#include "services/ads/AdSystem.h"
#include "services/ads/BgRecord.h"
#include "services/analytics/EventTrackSystem.h"
#include "services/analytics/EventTracker.h"
#include "services/analytics/ModelMonitor.h"
#include "services/remote/ModelRemoteCustomEvent.h"

namespace Velloran {
namespace {

constexpr float MemoryTaskSeconds = 60;
constexpr int LowMemoryWarningType = 1;

}  // namespace

void Starter::OnCreate() {
    Application::Instance().LowMemory.Connect(this, &Starter::LowMemory);
}

void Starter::OnUpdate() {
    GameSettings::Instance().FrameCount = Time::FrameCount();
    TimeMgr::Instance().OnUpdate();
    GameTaskMgr::Instance().Update();
    if (_isInit) {
        MainBus::Get<AdSystem>().OnUpdate();
    }
}

void Starter::OnPause(bool paused) {
    if (!paused) {
        ModelGaming::Instance().ShowGamingAsync();
    }
}

void Starter::LowMemory() {
    GCMgr::Instance().GCCollect();
    TextureMgr::Instance().Clear();
    EventTracker::RecordLowMemory(LowMemoryWarningType);
}

// To be called once, when the systems are up: each call would add another repeating memory task.
void Starter::Init() {
    Log::Info("Starter Init identifier {}", Application::Instance().Identifier);
    Log::Info("{}", DeviceInfo::Instance().UniqueId);
    BgRecord::Instance().Start();
    ModelLowPhone::Instance().Start();
    ModelRemoteCustomEvent::Instance().Init();
    // The cover may not exist, in which case there is nothing to hide.
    if (CompLowLoading* cover = CompLowLoading::Instance()) {
        cover->Hide();
    }
    ModelMonitor::Instance().Start();
    Log::Guard([this] { InitSDK(); });
    // Every 60 seconds, but only a phone that `ModelLowPhone` counts as a 3G memory one collects.
    TimeMgr::Instance().EveryTime(MemoryTaskSeconds, [] {
        if (ModelLowPhone::Instance().Is3GMemoryPhone()) {
            GCMgr::Instance().GCCollect();
        }
    });
    // Set last, so `OnUpdate` does not reach the ads before the steps above have run.
    _isInit = true;
}

void Starter::InitSDK() {
    CrashReporter::Instance().SetUserId(Attribution::Instance().AttributionId());
}

void Starter::NextScene() {
    Log::Info("Starter NextScene");
    MainBus::Get<EventTrackSystem>().InitFacebook();
}

}  // namespace Velloran
