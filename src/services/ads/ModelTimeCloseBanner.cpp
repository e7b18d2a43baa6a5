/*
 * Turns remote settings and the device's memory state into yes-or-no answers and one interval. It
 * keeps no state and starts no timer, so the caller has to combine the answers itself.
 */
#include "services/ads/ModelTimeCloseBanner.h"

#include "app/device/ModelLowPhone.h"
#include "app/device/NativeUtil.h"
#include "app/util/UtilQuill.h"

namespace Velloran {
namespace {

constexpr double DefaultTimerSeconds = 30;

}  // namespace

bool ModelTimeCloseBanner::IsNeedOpenTimer() const {
    return ModelLowPhone::HasMemoryAtMost("timer_memory_gb", 0);
}

double ModelTimeCloseBanner::GetTimerTime() const {
    return UtilQuill::GetConfigValueByRemoteHome<double>("timer_time", DefaultTimerSeconds);
}

bool ModelTimeCloseBanner::IsNeedCloseBanner() const {
    // Either test is enough, and the system's own low-memory flag counts only while its switch is
    // open.
    return ModelLowPhone::Instance().IsAvailMemoryBelow("timer_avail_memory") ||
           (UtilQuill::IsOpenByRemoteHome("timer_low_memory", false) && NativeUtil::IsCurrentlyLowMemory());
}

bool ModelTimeCloseBanner::IsRunAction() const {
    return UtilQuill::IsOpenByRemoteHome("is_timer_run", false);
}

bool ModelTimeCloseBanner::IsReport() const {
    return UtilQuill::IsOpenByRemoteHome("is_timer_report", false);
}

}  // namespace Velloran
