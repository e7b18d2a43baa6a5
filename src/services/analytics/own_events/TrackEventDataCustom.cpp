/*
 * Sets our own event service up in two steps: `Init` registers the app id and the user, and
 * `Start` sends the upload address and install time, starts the service and then sets the upload
 * item count. The app id comes from the local configuration, the address and count from the home
 * configuration with defaults to fall back on.
 */
#include "services/analytics/own_events/TrackEventDataCustom.h"

#include <cmath>

#include "app/MainBus.h"
#include "app/state/AppModel.h"
#include "app/state/ConfigMgr.h"
#include "app/util/UtilQuill.h"
#include "app/util/UtilTime.h"
#include "app/util/ValueText.h"
#include "engine/core/Deployment.h"
#include "engine/core/Log.h"

namespace Velloran {
namespace {

constexpr char UploadPath[] = "/c/e/";
constexpr int DefaultUploadItemCount = 5;

}  // namespace

void TrackEventDataCustom::Init(const std::string& userId) {
    const int appId = ConfigMgr::Instance().GetData("track_event_quenby_android");
    Log::Warning("init track event quenby appId:{}", appId);
    if (appId == 0) {
        Log::Error("track event quenby appId is 0");
    }
    // `std::exchange` runs only for a positive id, so a call without one leaves the flag unset and
    // a later `Init` can still succeed.
    if (appId > 0 && !std::exchange(_isInit, true)) {
        AnalysisCustom::Init(appId, userId);
    }
}

void TrackEventDataCustom::Start() {
    Log::Warning("start track event quenby");
    const std::string url = UtilQuill::GetConfigValueByRemoteHome<std::string>(
        PreferenceKey::EventUploadUrl, Deployment::Instance().Text("own_events_host") + UploadPath,
        /*isNeedCache=*/true);
    AnalysisCustom::SetNetworkHost(url);
    Log::Info("event upload url: {}", url);

    AppModel& app = MainBus::Get<AppModel>();
    // Subtracting the offset turns local time into UTC: at eight hours ahead, a first run at 10:00
    // counts as 02:00.
    const std::int64_t installTime = UtilTime::GetTotalSeconds(app.FirstRunTime() - Time::UtcOffset());
    AnalysisCustom::SetInstallTime(app.IsFirstRun(), installTime);
    AnalysisCustom::Start();
    Log::Info("event install time: {} {}", BoolText(app.IsFirstRun()), installTime);

    const double count = UtilQuill::GetConfigValueByRemoteHome<double>("event_item_count", DefaultUploadItemCount);
    // The fraction is cut, so a configured 7.9 gives 7.
    AnalysisCustom::SetUploadItemCount(RoundToInt(std::trunc(count)));
}

}  // namespace Velloran
