#include "services/ads/BgRecord.h"

#include "app/util/ValueText.h"
#include "engine/async/Waits.h"
#include "services/analytics/EventTracker.h"

namespace Velloran {
namespace {

/// In game time, so a period's length is reported once the app is back and the ad callbacks have arrived.
constexpr int ReportDelayMilliseconds = 1000;

}  // namespace

void BgRecord::SetAdData(const std::string& adId, eAdType adType) {
    _curAdId = adId;
    _curAdType = EnumName(adType, {"BANNER", "INTER", "REWARDED"});
}

Task<> BgRecord::EndPeriod(eBgStatus status) {
    const double now = Time::RealSeconds();
    const auto milliseconds = static_cast<std::int64_t>((now - std::exchange(_periodStart, now)) * 1000);
    const int code = static_cast<int>(status);
    EventTracker::RecordBackgroundPoint(0, code, "", "");
    co_await Delay(ReportDelayMilliseconds);
    if (status == eBgStatus::activation || std::exchange(IsAutoShowInterAD, false)) {
        EventTracker::RecordBackgroundPoint(milliseconds, code, "", "");
    } else {
        EventTracker::RecordBackgroundPoint(milliseconds, code, std::exchange(_curAdId, {}),
                                            std::exchange(_curAdType, {}));
    }
}

}  // namespace Velloran
