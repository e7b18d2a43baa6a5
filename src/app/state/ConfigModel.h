#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/BaseModel.h"
#include "app/graphics/RTConfig.h"
#include "engine/async/Task.h"

namespace Velloran {

class Texture;

/// The tunables with their built-in defaults, the player's settings, the storage paths, and the rules for ads and
/// treasure that rest on them. Owned by `MainBus`. Main thread only.
class ConfigModel : public BaseModel {
public:
    void OnInit() override;

    // Tunables, which the home configuration may replace.

    /// Hints that a new player starts with.
    int DefaultTipsItem = 3;
    /// Days for which the library opens on its default category.
    int ForYouShowDays = 1;
    /// In percent.
    int TreasureTriggerProgress = 60;
    int TreasureTriggerLevelCount = 3;
    int TreasureTriggerPaintArea = 500;
    int TreasureItemCount = 3;
    /// Idle seconds before the offer of two hints, seconds that it stays, and most offers per picture.
    int DoubleTipsTriggerTime = 15;
    int DoubleTipsDuration = 15;
    int DoubleTipsShowCount = 100;
    /// Pictures opened, and minutes played, without any interstitial.
    int AdProtectPeriod = 3;
    int AdProtectTime = 3;
    /// Seconds between full-screen ads.
    int InterstitialAdWaitTime = 30;
    bool InterstitialAdOnEnterLevel = true;
    bool InterstitialAdOnLeaveLevel = true;
    bool InterstitialAdOnResumeApp = true;
    /// Seconds in the background.
    int InterstitialAdOnResumeAppWaitTime = 120;
    /// The number of finished pictures at which the player is asked to rate.
    int ScoreGuidanceTriggerProgress = 4;
    /// In hours.
    int ApiCacheValidityTime = 6;
    bool IsUser_guide_enable = true;
    bool Is_network_error_detail = false;

    /// The home configuration, an object; null until a launch answer brought one. Read it through `UtilQuill`.
    nlohmann::json RemoteConfigJson;

    RTConfig ThumbRTConfig;
    RTConfig ColorRTConfig;
    RTConfig ResultRTConfig;
    std::vector<std::shared_ptr<Texture>> TextureHighlights;
    bool ReserveGamingTextures = false;

    // The player's settings.

    bool SettingAutoSwitchColor() const;
    void SetSettingAutoSwitchColor(bool value);
    bool SettingVibrate() const;
    /// Switching it on vibrates once.
    void SetSettingVibrate(bool value);
    bool SettingPaintAnimation() const;
    void SetSettingPaintAnimation(bool value);
    int SettingHighlightStyle() const;
    void SetSettingHighlightStyle(int style);
    int HighlightScale() const;
    void SetHighlightScale(int scale);
    /// The chosen style's texture, or the default style's when there is no such; null before textures are handed over.
    std::shared_ptr<Texture> GetCurrentHighlightTexture() const;

    // Storage.

    static std::filesystem::path RootPath();
    static std::filesystem::path UserDataPath() { return RootPath() / "UserData"; }
    static std::filesystem::path CachePath() { return RootPath() / "Cache"; }
    static std::string SaveImageFolderName();
    static std::string ZipKey();
    static std::string GetLevelPassword(const std::string& uuid);

    // Rules.

    bool NeedShowAdEnter() const { return InterstitialAdOnEnterLevel && IsAdDue(); }
    bool NeedShowAdLeave() const { return InterstitialAdOnLeaveLevel && IsAdDue(); }
    /// `waitTime` is the whole seconds spent in the background.
    bool NeedShowAdResume(int waitTime) const;
    /// `progress` is in percent, `areaCount` the areas that the player has ever painted.
    bool NeedShowTreasureIcon(float progress, std::int64_t areaCount) const;
    bool NeedShowTreasure(float progress, std::int64_t areaCount) const;
    void AdTimerCounter() { ++_adTimer; }
    /// Call it after every full-screen ad.
    void ResetAdTimer() { _adTimer = 0; }

private:
    Task<> DelayInit();
    bool IsAdDue() const;
    bool IsPastAdProtection() const;
    bool HasEarnedTreasure(std::int64_t areaCount) const;

    /// Seconds since the last full-screen ad.
    int _adTimer = 30;
};

}  // namespace Velloran
