/*
 * Decides whether a key belongs to the game's own entries in the preference store, by exact match
 * against one list and by prefix against another.
 */
#include "app/state/PreferenceKeys.h"

#include <algorithm>

namespace Velloran::PreferenceKey {
namespace {

// The entries are the constants' texts, not their names: `IsDebugServer` holds "isDebugServer",
// and case counts in the comparison. A constant left out of this list is not protected by its
// exact text.
constexpr std::string_view Keys[] = {
    IsFirstRun,
    FirstRunTime,
    LastRunTime,
    LastAppVersion,
    CurrentClickLevelCount,
    DailyClickLevelCount,
    CurrentDailyClickCount,
    CurrentPlayLevelCount,
    DailyPlayLevelCount,
    CurrentFinishLevelCount,
    CurrentPaintCount,
    CurrentUseTipsCount,
    CurrentRewardADCount,
    CurrentIntersADCount,
    CurrentPlayMinutes,
    CurrentShareCount,
    CurrentReplayCount,
    IsShowedScoreGuidance,
    SettingAutoSwitchColor,
    SettingVibrate,
    SettingPaintAnimation,
    SettingHighlightStyle,
    HighlightScale,
    ItemTipsCount,
    GamingGuideOne,
    GamingGuideLongPress,
    LowPhoneRecord,
    ForYouDailyQuantity,
    RecommendEnable,
    RecommendNum,
    RecommendSort,
    RecommendToken,
    RecommendIndex,
    RecommendToday,
    MediaSource,
    FcmToken,
    EventChannel,
    EventUploadUrl,
    AttributionHandedOver,
    UnreportedAdRevenue,
    BannerRevenueCount,
    BannerRevenueSum,
    BannerRequestNum,
    BannerImpressionsNum,
    BannerLoadFailure,
    BannerShowFailure,
    GameIsDebug,
    IsDebugServer,
    DebugTrackEventShow,
    DebugErrorShow,
    DebugFpsShow,
    DebugRamShow,
};

// These keys get their endings at run time and cannot be listed whole.
constexpr std::string_view Prefixes[] = {LastFetchPrefix, ForYouCachePrefix, RemoteCustomEventPrefix};

}  // namespace

// "LastFetchDaily" is not in `Keys`, yet it is reserved because it starts with "LastFetch". The
// bare prefix counts as well.
bool IsReserved(std::string_view key) {
    return std::ranges::count(Keys, key) > 0 ||
           std::ranges::any_of(Prefixes, [key](std::string_view prefix) { return key.starts_with(prefix); });
}

}  // namespace Velloran::PreferenceKey
