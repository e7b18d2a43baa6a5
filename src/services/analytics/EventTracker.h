#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/ui/PageType.h"
#include "engine/async/Task.h"
#include "engine/core/Bytes.h"
#include "painting/works/LevelEnums.h"
#include "platform/AdInfo.h"
#include "services/analytics/EventFormat.h"

namespace Velloran {

/// The one door for analytics: a function for each event. Events sent before `EventTrackSystem` is set up are dropped.
/// `id` is a picture's uuid. A function that takes a count sends only at that count's milestones. Main thread only.
namespace EventTracker {

// Launch and navigation.

void AppSplashShow();
void SdkInitSuccess();
void ShowMainPage();
void ShowLibrary();
void ShowDaily();
void ShowMyPainting();
void ShowSettingPage();
void ShowLoading();

// Lists, opening and painting.

void ClickBanner(const std::string& url, int index);
void ShowLevelItem(const std::string& id, ShowInPage from, int pos, const std::string& allCategory,
                   const std::string& byCategory, LevelLockType lockStatus);
void ClickLevelDetail(const std::string& id, ShowInPage from, int pos, const std::string& allCategory,
                      const std::string& byCategory, LevelLockType lockStatus, int dayClick);
void ClickLevel(const std::string& id, int times);
void StartOrFinishGaming(const std::string& id, int dayOpen, ShowInPage from, int pos, const std::string& allCategory,
                         const std::string& byCategory, std::int64_t onlineDate, bool isFinish);
void EnterLevelDetail(const std::string& id, ShowInPage from, int pos, const std::string& allCategory,
                      const std::string& byCategory, int dayClick);
void PaintAreas(const std::string& id, std::int64_t times);
void FinishLevel(const std::string& id, int times);
void FinishLevelDetail(const std::string& id, int time, int dayOpen);
void LeaveOrIntoResult(const std::string& id, int currentTime, int tipsTime, int progress, int progressChange,
                       int totalTime);

// The result page, hints, settings and dialogs.

void ResultClickBack(const std::string& id, const std::string& allCategory);
void ResultClickRestart(const std::string& id, ShowInPage fromPage);
void ResultClickDelete(const std::string& id, ShowInPage fromPage);
void ResultClickWatermark(const std::string& id, ShowInPage fromPage);
void ResultClickWatermarkAd(const std::string& id, ShowInPage fromPage);
void ResultClickShare(const std::string& id, ShowInPage fromPage);
void ResultClickDownload(const std::string& id, ShowInPage fromPage);
void ResultShowReplay(float time, int progress);
void GetItems(const std::string& from);
void UseItems(const std::string& from);
void NewUserGetItems(int count);
/// `isOn` is the state after the change.
void ModifySetting(const std::string& name, bool isOn);
/// `style` counts from 1.
void ShowHighlightSetting(int style);
void ShowScoreGuidance(const std::string& action, bool goStore, int score, const std::string& scoreFrom);
void ContinuePageAction(const std::string& actionType, PageType page);

// Recommendations, flags and records.

void RecommendUseUp(const std::string& date, int count);
void RecommendEnable(bool value);
void RecordGamingGuide(bool enable);
void RecordForyou_to_new_logic_enable(bool enable);
void RecordUserData(const std::string& type, const std::string& detail);
void SaveError(const std::string& error);
void RecordQuenbyPoint(const std::string& key);

// Ads. `from` is the placement; `adInfo` may be null.

void RewardADPreload(bool success, const AdInfo* adInfo);
void RewardADTrigger(bool isReady, const std::string& from);
void RewardADStartPlay(const std::string& from, const std::string& source, const AdInfo* adInfo);
void RewardADClick(const std::string& from, const AdInfo* adInfo);
void RewardADGetRewards(const std::string& from);
void RewardADEntryShow(const std::string& from);
void IntersADPreload(bool success, const AdInfo* adInfo);
void IntersADTrigger(bool isReady, const std::string& from);
void IntersADStartPlay(const std::string& from, const std::string& source, const AdInfo* adInfo);
void IntersADClick(const std::string& from, const AdInfo* adInfo);
void IntersADClose(const std::string& from, int seconds, const std::string& adSource);
void RecordHandleLowMemory(const std::string& actionType, const std::string& adType, const std::string& from,
                           const std::optional<std::string>& message = std::nullopt, int time = 0);

// Revenue, and the events of the remote rules.

/// `revenues` holds the keys of `AdImpression`.
Task<> OnAdRevenue(EventValues revenues);
void SendValueReturn(const std::string& eventName, double value, EventTrackPlatform platform);
void SendCustomEvent(const std::string& eventName, EventTrackPlatform platform);

// Milestones of the first days; the caller checks the day.

void FinishLevelFirst24Hours(int count);
void FinishLevel48Hours(int count);
void FinishLevelFirst72Hours(int count);
void WatchRewardADFirst24Hours(int count);
void WatchRewardAD48Hours(int count);
void WatchIntersADFirst24Hours(int count);
void UseItemsFirst24Hours(int count);
void OnlineTimeFirst24Hours(int minutes);
void LaunchAppDaily(int day);
void ShareDownloadLikeFirst24Hours();
void ClickDailyFirst24Hours();
void WatchReplayFirst24Hours();

// Diagnostics. Durations are milliseconds.

void LaunchAppFirst(int splashTime, int introTime, int requestTime, int totalTime);
void LaunchApp(int splashTime, int introTime, int totalTime);
void LoadLevelFirst(int downloadTime, int decompressTime, int parseTime, int totalTime);
void LoadedLevel(int time, const std::string& name);
void NetworkLaunchApp(const std::string& netType);
void NetworkStartGaming(const std::string& netType);
/// `details` is the answer's body, when there was one.
void LaunchApiFailed(const std::string& reason, const std::string& url, const std::string& type,
                     std::optional<ByteView> details, const std::string& netType);
/// `reason` is sent as it is.
void StartGamingFailed(const std::string& id, const std::string& reason, const std::string& netType);
/// 1 for the system's warning, 2 when the painting page is torn down to free memory.
void RecordLowMemory(int type);
void RecordLowPhoneInfo(float onlineSeconds);
void RecordDns(const std::string& type, bool status);
void RecordBanner(int requests, int impressions, int loadFailures, int showFailures);
void RecordBackgroundPoint(std::int64_t actTime, int status, const std::string& adId, const std::string& adType);

}  // namespace EventTracker

}  // namespace Velloran
