/*
 * Turns JSON messages from the device's side into calls on the game's models and panels. Each
 * platform has its own entry, which logs the text and passes it to one shared handler. The handler
 * picks its action by the "type" member, and the remaining members are read only in the branch
 * that needs them.
 */
#include "app/device/NativeToQuill.h"

#include "app/device/ModelLowPhone.h"
#include "app/links/ModelDeepLink.h"
#include "app/ui/UILayerController.h"
#include "app/util/UtilJson.h"
#include "engine/core/Log.h"
#include "platform/NativePlugin.h"
#include "services/analytics/EventTracker.h"

namespace Velloran {
namespace {

/// Higher levels are sent to an app in the background.
constexpr int HighestForegroundTrimLevel = 15;

// Every level is remembered, but the flag is raised only up to 15: level 10 raises it, level 20
// leaves it as it was. Nothing here lowers it; ModelLowPhone replaces it with a new reading once
// it is stale.
void OnTrimMemory(int level) {
    ModelLowPhone::Instance().LowMemoryLevel = level;
    if (level <= HighestForegroundTrimLevel) {
        ModelLowPhone::Instance().SetIsClearGaming(true);
    }
}

void OnStall(int time, const std::string& message) {
    Log::Info("anr_block_time:{} {}", time, message);
    EventTracker::RecordHandleLowMemory("anr_monitor_time", "", "", message, time);
}

}  // namespace

void NativeToQuill::OnCreate() {
    // The connection below is bound to this component, so its node must outlive the first scene
    // for messages to keep arriving.
    Scene::Instance().KeepAcrossScenes(GetNode());
    NativePlugin::Instance().MessageSent.Connect(this, &NativeToQuill::JavaToTessel);
}

void NativeToQuill::JavaToTessel(const std::string& message) {
    Log::Info("JavaToTessel:{}", message);
    Handle(message);
}

void NativeToQuill::IOSToTessel(const std::string& message) {
    Log::Info("IOSToTessel:{}", message);
    Handle(message);
}

void NativeToQuill::Handle(const std::string& message) {
    const nlohmann::json members = UtilJson::Parse(message);
    const std::string type = UtilJson::ToDataStr(members, "type");
    if (type == "onTrimMemory") {
        OnTrimMemory(UtilJson::ToDataInt(members, "level", 1));
    } else if (type == "backDown") {
        // The panels may not exist yet when the back key is pressed; the press is then dropped.
        if (UILayerController* panels = UILayerController::Instance()) {
            panels->TryBack();
        }
    } else if (type == "anr_block_time") {
        OnStall(UtilJson::ToDataInt(members, "time", 1), UtilJson::ToDataStr(members, "message"));
    } else if (type == "deeplink") {
        ModelDeepLink::Instance().ReceivedUrl(UtilJson::ToDataStr(members, "data"));
    }
}

}  // namespace Velloran
