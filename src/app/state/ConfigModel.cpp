/*
 * Answers whether an ad or a treasure is due by weighing the public tunables against play counters
 * from `AppModel`, and keeps the player's settings through `CacheMgr`. `OnInit` starts a coroutine
 * that schedules a repeating task, which adds one to `_adTimer` at each tick. The rules for
 * entering and leaving a level compare that count with its limit, so they depend on callers
 * setting it back after an ad. The rule for resuming goes by the time spent away instead.
 */
#include "app/state/ConfigModel.h"

#include "app/MainBus.h"
#include "app/device/NativeUtil.h"
#include "app/state/AppModel.h"
#include "app/state/CacheMgr.h"
#include "app/timing/ScheduleTask.h"
#include "app/util/AppUtil.h"
#include "app/util/DebugLogger.h"
#include "engine/core/Application.h"
#include "engine/core/Deployment.h"

namespace Velloran {
namespace {

constexpr int DefaultHighlightStyle = 1;
constexpr int DefaultHighlightScale = 100;

}  // namespace

void ConfigModel::OnInit() {
    DelayInit();
}

Task<> ConfigModel::DelayInit() {
    // `Create` puts the task into a model that it fetches from `MainBus`, so the ready signal has
    // to come first.
    co_await MainBus::FrameworkReady();
    // The task holds a bare `this` and repeats without end, so the model must outlive the
    // schedule.
    ScheduleTask::Create(1, true, [this] { AdTimerCounter(); });
}

bool ConfigModel::SettingAutoSwitchColor() const {
    return CacheMgr::Instance().GetBool(PreferenceKey::SettingAutoSwitchColor, true);
}

void ConfigModel::SetSettingAutoSwitchColor(bool value) {
    CacheMgr::Instance().SetBool(PreferenceKey::SettingAutoSwitchColor, value);
}

bool ConfigModel::SettingVibrate() const {
    return CacheMgr::Instance().GetBool(PreferenceKey::SettingVibrate, true);
}

void ConfigModel::SetSettingVibrate(bool value) {
    CacheMgr::Instance().SetBool(PreferenceKey::SettingVibrate, value);
    if (value) {
        NativeUtil::MakeVibration();
    }
}

bool ConfigModel::SettingPaintAnimation() const {
    return CacheMgr::Instance().GetBool(PreferenceKey::SettingPaintAnimation, true);
}

void ConfigModel::SetSettingPaintAnimation(bool value) {
    CacheMgr::Instance().SetBool(PreferenceKey::SettingPaintAnimation, value);
}

int ConfigModel::SettingHighlightStyle() const {
    return CacheMgr::Instance().GetInt(PreferenceKey::SettingHighlightStyle, DefaultHighlightStyle);
}

void ConfigModel::SetSettingHighlightStyle(int style) {
    CacheMgr::Instance().SetInt(PreferenceKey::SettingHighlightStyle, style);
}

int ConfigModel::HighlightScale() const {
    const int scale = CacheMgr::Instance().GetInt(PreferenceKey::HighlightScale);
    // The read has no default of its own: a missing key gives 0, which ends as 100 just like a
    // stored 0 or negative number.
    return scale > 0 ? scale : DefaultHighlightScale;
}

void ConfigModel::SetHighlightScale(int scale) {
    CacheMgr::Instance().SetInt(PreferenceKey::HighlightScale, scale);
    DebugLogger::Log("HighlightScale set to:" + std::to_string(scale), "Config");
}

std::shared_ptr<Texture> ConfigModel::GetCurrentHighlightTexture() const {
    // With three textures, a stored style of 5 is out of range, so the second round returns index
    // 1. With a single texture index 1 fails too, and the result is null.
    for (const int style : {SettingHighlightStyle(), DefaultHighlightStyle}) {
        if (style >= 0 && style < std::ssize(TextureHighlights)) {
            return TextureHighlights[style];
        }
    }
    return nullptr;
}

std::filesystem::path ConfigModel::RootPath() {
    return Application::Instance().PersistentDataPath;
}

std::string ConfigModel::SaveImageFolderName() {
    return Application::Instance().ProductName;
}

std::string ConfigModel::ZipKey() {
    return Deployment::Instance().Text("package_key");
}

std::string ConfigModel::GetLevelPassword(const std::string& uuid) {
    // The uuid comes first and the key follows without a separator; another order or another key
    // gives different passwords.
    return AppUtil::GetMD5(uuid + ZipKey());
}

bool ConfigModel::NeedShowAdResume(int waitTime) const {
    // The limit itself is not enough: with 120, a wait of 120 seconds shows nothing and 121 may.
    // `_adTimer` plays no part here.
    return InterstitialAdOnResumeApp && waitTime > InterstitialAdOnResumeAppWaitTime && IsPastAdProtection();
}

bool ConfigModel::IsAdDue() const {
    // The timer starts at 30 and the default limit is 30, so a single tick after the start
    // satisfies this half of the rule.
    return _adTimer > InterstitialAdWaitTime && IsPastAdProtection();
}

bool ConfigModel::IsPastAdProtection() const {
    const AppModel& app = MainBus::Get<AppModel>();
    // Both counts must exceed their limits: with 3 and 3, four minutes on three pictures is still
    // protected.
    return app.CurrentPlayMinutes() > AdProtectTime && app.CurrentPlayLevelCount() > AdProtectPeriod;
}

bool ConfigModel::NeedShowTreasureIcon(float progress, std::int64_t areaCount) const {
    return HasEarnedTreasure(areaCount) && progress < static_cast<float>(TreasureTriggerProgress);
}

bool ConfigModel::NeedShowTreasure(float progress, std::int64_t areaCount) const {
    // The counterpart of the icon rule, so the two are never true together: at a trigger of 60,
    // progress 59.9 gives the icon and 60 the treasure.
    return HasEarnedTreasure(areaCount) && progress >= static_cast<float>(TreasureTriggerProgress);
}

bool ConfigModel::HasEarnedTreasure(std::int64_t areaCount) const {
    // The level count must pass its limit but the area count need only reach it: by default 4
    // levels and 500 areas.
    return MainBus::Get<AppModel>().CurrentPlayLevelCount() > TreasureTriggerLevelCount &&
           areaCount >= TreasureTriggerPaintArea;
}

}  // namespace Velloran
