#pragma once

#include <string>

#include "platform/AdInfo.h"

namespace Velloran {

/// What follows when an ad has earned: the usage counters, their milestones, and the revenue report. Main thread only.
namespace AdRevenue {

void OnInterstitialPaid(const AdInfo& ad);
/// `from` is the placement.
void OnRewardedPaid(const AdInfo& ad, const std::string& from);
/// Banners earn so little that they are summed, across runs, and reported ten at a time.
void OnBannerPaid(const AdInfo& ad);

}  // namespace AdRevenue

}  // namespace Velloran
