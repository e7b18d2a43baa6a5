#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/BaseModel.h"
#include "app/state/PreferenceKeys.h"
#include "app/ui/PageType.h"
#include "engine/async/Task.h"
#include "engine/core/DateTime.h"
#include "engine/core/Math.h"

namespace Velloran {

enum class DisplayMode { Portrait, Landscape };

/// App-wide state: which run and day this is, the stored usage counters, the debug switch and the canvas tier. Owned
/// by `MainBus`. Main thread only.
class AppModel : public BaseModel {
public:
    static constexpr char AppClientID[] = "33";
    static constexpr char Channel[] = "google play";

    static std::string AppStoreID();
    static std::string TeamsUrl();
    static std::string PrivacyUrl();

    void OnInit() override;

    // This run.

    /// In canvas units: X and Y are the left and bottom insets, X + Width and Y + Height minus the right and top ones.
    Rect SafeOffset;
    /// The home page.
    PageType CurrentPageType = PageType::None;
    DisplayMode CurrentDisplayMode = DisplayMode::Portrait;
    int CanvasBaseWidth = 750;
    int CanvasBaseHeight = 1334;
    int LevelsPerRow = 2;
    float GamingScaleDefault = 1;
    float ListPadding = 15;
    /// Seconds since the app last came to the foreground.
    int CurrentFrontSecond = 0;
    /// The painting page is open.
    bool InGaming = false;
    /// The hints just received, for the panel that announces them.
    int ItemCountGetting = 0;
    /// The rating prompt was offered in this run.
    bool InShowedScoreThisTime = false;
    int ConsentFlowUserGeography = 0;

    void UpdateCanvasData(int width, int height, int perRow, DisplayMode mode, float scale, float padding);
    /// Completes with the first `UpdateCanvasData`.
    Task<> InitCompletion() const { return _initCompletion.GetTask(); }

    /// Safe on any thread; others see the answer that the main thread last got.
    static bool DebugMode();
    /// Lasts until the app ends.
    static void SetDebugModel(bool value);
    /// A build whose identifier marks it as one for development.
    static bool IsDevelopmentBuild();

    // Runs and days. The first three answers are fixed for the run when they are first asked.

    bool IsFirstRun();
    bool IsFirstRunToday();
    bool IsFirstRunAfterUpdate();
    /// The first read stores the present time.
    LocalTime FirstRunTime() const;
    void SetFirstRunTime(LocalTime time);
    LocalTime LastRunTime() const;
    void SetLastRunTime(LocalTime time);
    std::string LastAppVersion() const;
    void SetLastAppVersion(const std::string& version);

    /// 1 during the first 24 hours after the first run, 2 during the next 24, and so on.
    int CurrentDay() const { return CurrentUserDay() + 1; }
    int CurrentUserDay() const;
    /// 1 on the calendar day of the first run.
    int CurrentNaturalDay() const;
    bool IsFirst24Hours() const { return CurrentDay() == 1; }
    bool IsFirst48Hours() const { return CurrentDay() == 2; }
    bool IsFirst72Hours() const { return CurrentDay() == 3; }

    // Counters whose every change is announced as `NotifyKey::UsageCounterChanged`.

    int CurrentPlayMinutes() const { return Count(PreferenceKey::CurrentPlayMinutes); }
    void SetCurrentPlayMinutes(int value) { Announce(PreferenceKey::CurrentPlayMinutes, value); }
    int CurrentPlayLevelCount() const { return Count(PreferenceKey::CurrentPlayLevelCount); }
    void SetCurrentPlayLevelCount(int value) { Announce(PreferenceKey::CurrentPlayLevelCount, value); }
    int CurrentFinishLevelCount() const { return Count(PreferenceKey::CurrentFinishLevelCount); }
    void SetCurrentFinishLevelCount(int value) { Announce(PreferenceKey::CurrentFinishLevelCount, value); }
    int CurrentUseTipsCount() const { return Count(PreferenceKey::CurrentUseTipsCount); }
    void SetCurrentUseTipsCount(int value) { Announce(PreferenceKey::CurrentUseTipsCount, value); }
    int CurrentRewardADCount() const { return Count(PreferenceKey::CurrentRewardADCount); }
    void SetCurrentRewardADCount(int value) { Announce(PreferenceKey::CurrentRewardADCount, value); }
    int CurrentIntersADCount() const { return Count(PreferenceKey::CurrentIntersADCount); }
    void SetCurrentIntersADCount(int value) { Announce(PreferenceKey::CurrentIntersADCount, value); }

    // Counters that are only stored. The two daily ones start at 0 on the first run of a day.

    int CurrentClickLevelCount() const { return Count(PreferenceKey::CurrentClickLevelCount); }
    void SetCurrentClickLevelCount(int value) { Store(PreferenceKey::CurrentClickLevelCount, value); }
    int DailyClickLevelCount() const { return Count(PreferenceKey::DailyClickLevelCount); }
    void SetDailyClickLevelCount(int value) { Store(PreferenceKey::DailyClickLevelCount, value); }
    int DailyPlayLevelCount() const { return Count(PreferenceKey::DailyPlayLevelCount); }
    void SetDailyPlayLevelCount(int value) { Store(PreferenceKey::DailyPlayLevelCount, value); }
    /// Taps on the daily page, ever.
    int CurrentDailyClickCount() const { return Count(PreferenceKey::CurrentDailyClickCount); }
    void SetCurrentDailyClickCount(int value) { Store(PreferenceKey::CurrentDailyClickCount, value); }
    int CurrentShareAndSaveCount() const { return Count(PreferenceKey::CurrentShareCount); }
    void SetCurrentShareAndSaveCount(int value) { Store(PreferenceKey::CurrentShareCount, value); }
    int CurrentReplayCount() const { return Count(PreferenceKey::CurrentReplayCount); }
    void SetCurrentReplayCount(int value) { Store(PreferenceKey::CurrentReplayCount, value); }
    std::int64_t CurrentPaintAreaCount() const;
    void SetCurrentPaintAreaCount(std::int64_t value);

    /// The player has rated the game.
    bool IsShowedScoreGuidance() const { return Count(PreferenceKey::IsShowedScoreGuidance) == 1; }
    void SetIsShowedScoreGuidance(bool value) { Store(PreferenceKey::IsShowedScoreGuidance, value); }
    /// Only the first value of an installation is kept.
    void SetMediaSource(const std::string& source);
    static std::string FcmToken();
    static void SetFcmToken(const std::string& token);

private:
    static int Count(const char* key);
    static void Store(const char* key, int value);
    static void Announce(const char* key, int value);

    std::optional<bool> _isFirstRun;
    std::optional<bool> _isFirstRunToday;
    std::optional<bool> _isFirstRunAfterUpdate;
    TaskSource<> _initCompletion;
};

}  // namespace Velloran
