#pragma once

#include <string_view>

namespace Velloran {

/// Every key that the game keeps in the preference store. Add a new one here and to `IsReserved`, so that keys which
/// are built from remote texts cannot take its place.
namespace PreferenceKey {

// Runs and days.
inline constexpr char IsFirstRun[] = "IsFirstRun";
inline constexpr char FirstRunTime[] = "FirstRunTime";
inline constexpr char LastRunTime[] = "LastRunTime";
inline constexpr char LastAppVersion[] = "LastAppVersion";

// Usage counters.
inline constexpr char CurrentClickLevelCount[] = "CurrentClickLevelCount";
inline constexpr char DailyClickLevelCount[] = "DailyClickLevelCount";
inline constexpr char CurrentDailyClickCount[] = "CurrentDailyClickCount";
inline constexpr char CurrentPlayLevelCount[] = "CurrentPlayLevelCount";
inline constexpr char DailyPlayLevelCount[] = "DailyPlayLevelCount";
inline constexpr char CurrentFinishLevelCount[] = "CurrentFinishLevelCount";
inline constexpr char CurrentPaintCount[] = "CurrentPaintCount";
inline constexpr char CurrentUseTipsCount[] = "CurrentUseTipsCount";
inline constexpr char CurrentRewardADCount[] = "CurrentRewardADCount";
inline constexpr char CurrentIntersADCount[] = "CurrentIntersADCount";
inline constexpr char CurrentPlayMinutes[] = "CurrentPlayMinutes";
inline constexpr char CurrentShareCount[] = "CurrentShareCount";
inline constexpr char CurrentReplayCount[] = "CurrentReplayCount";
inline constexpr char IsShowedScoreGuidance[] = "IsShowedScoreGuidance";

// Settings.
inline constexpr char SettingAutoSwitchColor[] = "SettingAutoSwitchColor";
inline constexpr char SettingVibrate[] = "SettingVibrate";
inline constexpr char SettingPaintAnimation[] = "SettingPaintAnimation";
inline constexpr char SettingHighlightStyle[] = "SettingHighlightStyle";
inline constexpr char HighlightScale[] = "HighlightScale";

// Painting.
inline constexpr char ItemTipsCount[] = "ItemTipsCount";
inline constexpr char GamingGuideOne[] = "GamingGuideOne";
inline constexpr char GamingGuideLongPress[] = "GamingGuideTwoTopTextLongPresss";
inline constexpr char LowPhoneRecord[] = "LOW_PHONE_RECORD";

// The catalogue.
/// Followed by a category's uuid, or by "Daily".
inline constexpr char LastFetchPrefix[] = "LastFetch";
inline constexpr char ForYouDailyQuantity[] = "for_you_daily_update_quantity";
/// Followed by a number.
inline constexpr char ForYouCachePrefix[] = "cache_for_you_";
inline constexpr char RecommendEnable[] = "Recommend_Enable";
inline constexpr char RecommendNum[] = "Recommend_Num";
inline constexpr char RecommendSort[] = "Recommend_Sort";
inline constexpr char RecommendToken[] = "Recommend_Token";
inline constexpr char RecommendIndex[] = "Recommend_Index";
inline constexpr char RecommendToday[] = "Recommend_Today";

// Analytics and ads.
inline constexpr char MediaSource[] = "MediaSource";
inline constexpr char FcmToken[] = "FcmToken";
inline constexpr char EventChannel[] = "event_channel";
inline constexpr char EventUploadUrl[] = "event_upload_url";
inline constexpr char AttributionHandedOver[] = "HandleQuenbyConversionData";
/// Followed by a rule's event name and "_Meet".
inline constexpr char RemoteCustomEventPrefix[] = "RemoteCustomEventItem_";
inline constexpr char UnreportedAdRevenue[] = "fix_ad_revenue_001";
inline constexpr char BannerRevenueCount[] = "BannerRevenueCount";
inline constexpr char BannerRevenueSum[] = "BannerRevenueSum";
inline constexpr char BannerRequestNum[] = "BannerRequestNum";
inline constexpr char BannerImpressionsNum[] = "BannerImpressionsNum";
inline constexpr char BannerLoadFailure[] = "BannerLoadFailure";
inline constexpr char BannerShowFailure[] = "BannerShowFailure";

// Debugging.
inline constexpr char GameIsDebug[] = "game_is_debug";
inline constexpr char IsDebugServer[] = "isDebugServer";
inline constexpr char DebugTrackEventShow[] = "DEBUG_TrackEvent_SHOW";
inline constexpr char DebugErrorShow[] = "DEBUG_QuillError_SHOW";
inline constexpr char DebugFpsShow[] = "DEBUG_FPS_SHOW";
inline constexpr char DebugRamShow[] = "DEBUG_RAM_SHOW";

/// Whether `key` is one of the above, or starts with one of the prefixes.
bool IsReserved(std::string_view key);

}  // namespace PreferenceKey

}  // namespace Velloran
