/*
 * Spreads the home configuration over the app's settings, the recommendation helper and the
 * revenue rules, and fetches a new one when the last is over an hour old. TryUpdateRemoteConfig
 * checks the age, UpdateRemoteConfig downloads and decodes the launch answer, stores its
 * configuration in ConfigModel and calls ApplyConfig, which reads it from there. The time stamp
 * _lastUpdateSecond links these steps: it decides when a refresh is due and blocks a second one
 * while the first is under way.
 */
#include "services/remote/RemoteConfigHome.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "app/MainBus.h"
#include "app/state/AppModel.h"
#include "app/state/ConfigModel.h"
#include "app/util/UtilJson.h"
#include "app/util/UtilTime.h"
#include "catalogue/api/ApiModel.h"
#include "catalogue/api/ApiRecords.h"
#include "catalogue/network/NetworkSystem.h"
#include "catalogue/recommend/RecommendHelper.h"
#include "engine/async/ThreadPool.h"
#include "services/remote/RemoteEventMgr.h"

namespace Velloran {
namespace {

constexpr std::int64_t RefreshAfterSeconds = 3600;
// Comes to 3570 seconds. After DebugSetLastTime a refresh is due once 31 more seconds have passed,
// because an age of exactly 3600 is not yet enough.
constexpr std::int64_t DebugAgeSeconds = RefreshAfterSeconds - 30;
constexpr float SecondsPerMinute = 60;

/// Hands the values of a home configuration to their targets, when they are there and suit them.
class HomeValues {
public:
    // Keeps a reference and no copy, so the configuration must outlive this object and stay
    // unchanged while it is in use.
    explicit HomeValues(const nlohmann::json& values) : _values(values) {}

    template <class T>
    void Copy(const char* key, T& target) const {
        // When the key is missing or its value does not suit the type, the target is given its own
        // value back and so stays as it is.
        target = Read<T>(key).value_or(target);
    }

    // The type to read is taken from the setter's parameter. Base is separate from Owner so that a
    // setter inherited from a base class fits too. Unlike the version for fields, this one does
    // nothing at all without a value, so the setter's effects do not occur.
    template <class Owner, class Base, class T>
    void Copy(const char* key, Owner& owner, void (Base::*setter)(T)) const {
        if (const std::optional<T> value = Read<T>(key)) {
            (owner.*setter)(*value);
        }
    }

private:
    template <class T>
    std::optional<T> Read(const char* key) const {
        const nlohmann::json* value = UtilJson::Find(_values, key);
        if constexpr (std::is_same_v<T, bool>) {
            // Types are matched strictly: a 1 is not accepted for a bool, nor is the text "true".
            return value && value->is_boolean() ? std::optional(value->get<bool>()) : std::nullopt;
        } else {
            // Any target that is not a bool gets its number by way of ToWholeNumber, so 2.7
            // arrives as 3.
            return value && value->is_number() ? ToWholeNumber(value->get<double>()) : std::nullopt;
        }
    }

    static std::optional<int> ToWholeNumber(double number) {
        // The limit is 2147483648, one more than the largest int. It is taken from the smallest
        // int because that is a power of two, which a float holds exactly.
        constexpr float Limit = -static_cast<float>(std::numeric_limits<int>::min());
        // Tested while still a double, since converting a number beyond the range of float would
        // be undefined.
        if (std::abs(number) > Limit) {
            return std::nullopt;
        }
        const auto narrowed = static_cast<float>(number);
        // Narrowing can round up to the limit itself: 2147483647 passes the first test, becomes
        // 2147483648 as a float and is refused here. The smallest int, -2147483648, passes both
        // tests.
        return narrowed < Limit ? std::optional(RoundToInt(narrowed)) : std::nullopt;
    }

    const nlohmann::json& _values;
};

/// After the first run these are the player's to choose.
void ApplyFirstRunSettings(const HomeValues& home, ConfigModel& config) {
    home.Copy("SettingAutoSwitchColor", config, &ConfigModel::SetSettingAutoSwitchColor);
    home.Copy("SettingVibrate", config, &ConfigModel::SetSettingVibrate);
    home.Copy("SettingPaintAnimation", config, &ConfigModel::SetSettingPaintAnimation);
    home.Copy("SettingHighlightStyle", config, &ConfigModel::SetSettingHighlightStyle);
}

void ApplyTunables(const HomeValues& home, ConfigModel& config) {
    // These values are applied with every configuration, not just in the first run. A key left out
    // of a later one keeps what an earlier one set.
    home.Copy("HighlightScale", config, &ConfigModel::SetHighlightScale);
    home.Copy("InterstitialAdOnEnterLevel", config.InterstitialAdOnEnterLevel);
    home.Copy("InterstitialAdOnLeaveLevel", config.InterstitialAdOnLeaveLevel);
    home.Copy("InterstitialAdOnResumeApp", config.InterstitialAdOnResumeApp);
    home.Copy("InterstitialAdWaitTime", config.InterstitialAdWaitTime);
    home.Copy("InterstitialAdOnResumeAppWaitTime", config.InterstitialAdOnResumeAppWaitTime);
    home.Copy("AdProtectTime", config.AdProtectTime);
    home.Copy("AdProtectPeriod", config.AdProtectPeriod);
    home.Copy("ApiCacheValidityTime", config.ApiCacheValidityTime);
    home.Copy("ForYouShowDays", config.ForYouShowDays);
    home.Copy("DoubleTipsTriggerTime", config.DoubleTipsTriggerTime);
    home.Copy("DoubleTipsShowCount", config.DoubleTipsShowCount);
    home.Copy("DoubleTipsDuration", config.DoubleTipsDuration);
    home.Copy("TreasureTriggerPaintArea", config.TreasureTriggerPaintArea);
    home.Copy("TreasureTriggerProgress", config.TreasureTriggerProgress);
    home.Copy("TreasureTriggerLevelCount", config.TreasureTriggerLevelCount);
    home.Copy("TreasureItemCount", config.TreasureItemCount);
    home.Copy("ScoreGuidanceTriggerProgress", config.ScoreGuidanceTriggerProgress);
    home.Copy("DefaultTipsItem", config.DefaultTipsItem);
    home.Copy("user_guide_enable", config.IsUser_guide_enable);
    home.Copy("network_error_detail", config.Is_network_error_detail);
}

void ApplyRecommendation(const HomeValues& home, RecommendHelper& recommend) {
    home.Copy("recommend_enable", recommend, &RecommendHelper::UpdateConfigEnable);
    home.Copy("RecommendSort", recommend, &RecommendHelper::UpdateConfigSort);
    home.Copy("RecommendNum", recommend, &RecommendHelper::UpdateConfigNum);
}

Task<Result<ApiLaunchStruct>> FetchLaunchAnswer() {
    std::optional<Bytes> answer = co_await MainBus::Get<NetworkSystem>().AsyncGet(
        ApiModel::MakeRequest(MainBus::Get<ApiModel>().GetApiLaunchUrl()));
    if (!answer) {
        co_return Failure{"No answer"};
    }
    // Decoding runs on the pool, so a large answer does not hold up the main thread. The bytes are
    // moved into the task, which then owns them for as long as it runs.
    co_return co_await RunOnPool([bytes = std::move(*answer)] { return ApiRecords::ReadLaunch(bytes); });
}

}  // namespace

void RemoteConfigHome::ApplyConfig() {
    // Stamped even when there is no configuration to apply, so the next refresh is due an hour
    // after this call in either case.
    _lastUpdateSecond = UtilTime::GetNowTotalSeconds();
    ConfigModel& config = MainBus::Get<ConfigModel>();
    if (config.RemoteConfigJson.is_null()) {
        return;
    }
    _logger.Log(fmt::format("Total:{}", config.RemoteConfigJson.size()));
    const HomeValues home(config.RemoteConfigJson);
    if (MainBus::Get<AppModel>().IsFirstRun()) {
        ApplyFirstRunSettings(home, config);
    }
    ApplyTunables(home, config);
    ApplyRecommendation(home, RecommendHelper::Instance());
    // Without this key the revenue rules stay as they are.
    if (const nlohmann::json* rules = UtilJson::Find(config.RemoteConfigJson, "custom_revenue")) {
        RemoteEventMgr::Instance().SetData(*rules);
    }
}

void RemoteConfigHome::TryUpdateRemoteConfig() {
    if (ShouldUpdateRemoteConfig()) {
        UpdateRemoteConfig();
    }
}

bool RemoteConfigHome::ShouldUpdateRemoteConfig() const {
    return AgeInSeconds() > RefreshAfterSeconds;
}

Task<> RemoteConfigHome::UpdateRemoteConfig() {
    // Moving the stamp keeps another resume from starting a second refresh.
    const std::int64_t oldStamp = std::exchange(_lastUpdateSecond, UtilTime::GetNowTotalSeconds());
    _logger.Log("Updating remote config");
    Result<ApiLaunchStruct> launch = co_await FetchLaunchAnswer();
    if (!launch) {
        _logger.Log(launch.Error());
        // With the old stamp back, the refresh is due again at the next check instead of an hour
        // after the failure.
        _lastUpdateSecond = oldStamp;
        co_return;
    }
    // Has to be stored first, as ApplyConfig takes no argument and reads the configuration from
    // the model. ApplyConfig also moves the stamp on to the time of the answer.
    MainBus::Get<ConfigModel>().RemoteConfigJson = std::move(launch->param_config);
    ApplyConfig();
}

std::string RemoteConfigHome::GetLastUpdateTime() const {
    // Shows minutes with one decimal, so an age of 90 seconds gives 1.5.
    return fmt::format("{:.1f}分钟前", static_cast<float>(AgeInSeconds()) / SecondsPerMinute);
}

void RemoteConfigHome::DebugSetLastTime() {
    _lastUpdateSecond = UtilTime::GetNowTotalSeconds() - DebugAgeSeconds;
}

std::int64_t RemoteConfigHome::AgeInSeconds() const {
    return UtilTime::GetNowTotalSeconds() - _lastUpdateSecond;
}

}  // namespace Velloran
