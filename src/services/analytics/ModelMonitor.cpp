/*
 * Reads a switch and a threshold from the home configuration and starts the native stall monitor
 * if the switch is on, which by default it is not.
 */
#include "services/analytics/ModelMonitor.h"

#include <cmath>

#include "app/device/NativeUtil.h"
#include "app/util/UtilQuill.h"

namespace Velloran {
namespace {

constexpr double DefaultThresholdMilliseconds = 1000;

}  // namespace

void ModelMonitor::Start() {
    if (UtilQuill::IsOpenByRemoteHome("is_anr_monitor", false)) {
        const double threshold =
            UtilQuill::GetConfigValueByRemoteHome<double>("anr_monitor_time", DefaultThresholdMilliseconds);
        // The fraction is cut before the conversion, so 999.9 gives 999 and not 1000.
        NativeUtil::InitPrinter(RoundToInt(std::trunc(threshold)));
    }
}

}  // namespace Velloran
