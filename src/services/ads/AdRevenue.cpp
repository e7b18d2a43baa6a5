/*
 * Turns paid-ad callbacks into counters and revenue events. Full-screen ads are noted in
 * `BgRecord`, counted in `AppModel`, checked against the early-usage milestones and reported one
 * by one. Banner revenue is instead gathered in the preferences, as a sum and a count that are
 * kept in step and cleared together.
 */
#include "services/ads/AdRevenue.h"

#include <cmath>

#include <fmt/format.h>

#include "app/MainBus.h"
#include "app/state/AppModel.h"
#include "app/state/CacheMgr.h"
#include "app/util/ValueText.h"
#include "services/ads/BgRecord.h"
#include "services/analytics/EventTracker.h"

namespace Velloran::AdRevenue {
namespace {

constexpr int BannersPerReport = 10;

void Report(const AdInfo& ad, double revenue) {
    EventTracker::OnAdRevenue({{AdImpression::Platform, "Applovin"},
                               {AdImpression::Source, ad.NetworkName},
                               {AdImpression::Format, ad.Format},
                               {AdImpression::UnitName, ad.AdUnitId},
                               {AdImpression::Value, revenue},
                               {AdImpression::Currency, "USD"}});
}

}  // namespace

void OnInterstitialPaid(const AdInfo& ad) {
    BgRecord::Instance().SetAdData(ad.AdUnitId, eAdType::INTER);
    AppModel& app = MainBus::Get<AppModel>();
    // Raised before the milestone check, so the event carries a count that includes this ad.
    app.SetCurrentIntersADCount(app.CurrentIntersADCount() + 1);
    if (app.IsFirst24Hours()) {
        EventTracker::WatchIntersADFirst24Hours(app.CurrentIntersADCount());
    }
    Report(ad, ad.Revenue);
}

void OnRewardedPaid(const AdInfo& ad, const std::string& from) {
    BgRecord::Instance().SetAdData(ad.AdUnitId, eAdType::REWARDED);
    EventTracker::RewardADGetRewards(from);
    AppModel& app = MainBus::Get<AppModel>();
    app.SetCurrentRewardADCount(app.CurrentRewardADCount() + 1);
    if (app.IsFirst24Hours()) {
        // One ad sends at most one of the two milestone events; the 48-hour one covers only what
        // the 24-hour one did not take.
        EventTracker::WatchRewardADFirst24Hours(app.CurrentRewardADCount());
    } else if (app.IsFirst48Hours()) {
        EventTracker::WatchRewardAD48Hours(app.CurrentRewardADCount());
    }
    Report(ad, ad.Revenue);
}

void OnBannerPaid(const AdInfo& ad) {
    CacheMgr& preferences = CacheMgr::Instance();
    // The sum is kept as text, which holds a double without loss. Text that does not parse counts
    // as 0, and so does a stored infinity or NaN, which would otherwise spoil each later sum.
    const double stored = ParseNumber<double>(preferences.GetString(PreferenceKey::BannerRevenueSum)).value_or(0);
    double sum = (std::isfinite(stored) ? stored : 0) + ad.Revenue;
    int count = preferences.GetInt(PreferenceKey::BannerRevenueCount) + 1;
    if (count >= BannersPerReport) {
        // With 9 stored, this banner makes 10: the report carries the sum of all ten under the
        // network and unit of the last, and both values restart at 0.
        Report(ad, sum);
        sum = 0;
        count = 0;
    }
    preferences.SetInt(PreferenceKey::BannerRevenueCount, count);
    preferences.SetString(PreferenceKey::BannerRevenueSum, fmt::to_string(sum));
}

}  // namespace Velloran::AdRevenue
