/*
 * Decides what a device short of memory must give up, by comparing the device's total memory, its
 * available memory and the system's own low-memory signal with thresholds from the home
 * configuration. The ad checks and the teardown checks are built from the same few helpers, and
 * test switches override some of them. Native readings are cached with the time they were taken.
 * Separately, a mark is written and removed around risky work, and a mark found by Start is
 * reported.
 */
#include "app/device/ModelLowPhone.h"

#include <sstream>

#include "app/device/NativeUtil.h"
#include "app/state/CacheMgr.h"
#include "app/util/UtilQuill.h"
#include "app/util/UtilTime.h"
#include "app/util/ValueText.h"
#include "catalogue/thumbnails/ModelThumbnail.h"
#include "engine/core/Device.h"
#include "engine/storage/Preferences.h"
#include "painting/ModelGaming.h"
#include "services/analytics/EventTracker.h"

namespace Velloran {
namespace {

constexpr double DefaultLowMemoryGigabytes = 4;
constexpr double MegabytesPerGigabyte = 1024;
constexpr int ReadingLifeSeconds = 5;

/// A reading from the future is stale too: the clock was set back.
bool IsStale(std::int64_t readAt) {
    // The limit itself still counts as fresh: a reading 5 seconds old is kept, one of 6 seconds is
    // taken again.
    return std::abs(UtilTime::GetNowTotalSeconds() - readAt) > ReadingLifeSeconds;
}

}  // namespace

bool ModelLowPhone::HasMemoryAtMost(const std::string& gigabytesKey, double fallback) {
    const double gigabytes = UtilQuill::GetConfigValueByRemoteHome<double>(gigabytesKey, fallback);
    // The limit is inclusive: with 4 gigabytes, a device of 4096 megabytes qualifies and one of
    // 4097 does not.
    return gigabytes > 0 && DeviceInfo::Instance().MemoryMegabytes <= gigabytes * MegabytesPerGigabyte;
}

bool ModelLowPhone::IsLowMemoryPhone() const {
    return UtilQuill::IsOpenByRemoteHome("low_memory_release", true) &&
           HasMemoryAtMost("low_memory_release_min_gb", DefaultLowMemoryGigabytes);
}

bool ModelLowPhone::Is3GMemoryPhone() const {
    // The fallback of 0 turns the check off unless the configuration names a size.
    return IsTest3GMemory || HasMemoryAtMost("memory_optimization_gb", 0);
}

int ModelLowPhone::GetAvailMemory() {
    if (IsStale(_getAvailMemoryTime)) {
        _availMemory = NativeUtil::GetAvailMemory();
        _getAvailMemoryTime = UtilTime::GetNowTotalSeconds();
    }
    return _availMemory;
}

// A threshold of 0 or less switches the check off, and then no memory reading is taken. The
// comparison is strict: with a threshold of 300, 299 megabytes available is below and 300 is not.
bool ModelLowPhone::IsAvailMemoryBelow(const std::string& key) {
    const double threshold = UtilQuill::GetConfigValueByRemoteHome<double>(key, -1);
    return threshold > 0 && threshold > GetAvailMemory();
}

// Storing the time with the value keeps a value set from outside in force until it goes stale;
// CheckIsClearGaming would otherwise overwrite it at once.
void ModelLowPhone::SetIsClearGaming(bool value) {
    _isClearGaming = value;
    _recordTime = UtilTime::GetNowTotalSeconds();
}

bool ModelLowPhone::CheckIsClearGaming() {
    if (IsTestClearGaming) {
        return true;
    }
    if (IsStale(_recordTime)) {
        SetIsClearGaming(NativeUtil::IsCurrentlyLowMemory());
    }
    // Even a fresh low-memory signal yields false here unless the phone also counts as a
    // low-memory phone.
    return IsClearGaming();
}

bool ModelLowPhone::CheckIsClearGamingByMemory() {
    return IsAvailMemoryBelow("low_memory_release_mb");
}

bool ModelLowPhone::IsNeedShowInterstitialAd() {
    // The test switch wins outright. Otherwise both conditions must hold to suppress the ad, so a
    // phone with ample total memory keeps it however little is available.
    return !IsTestLowMemoryCloseInter && !(IsLowMemoryPhone() && IsAvailMemoryBelow("low_memory_close_inter_ad"));
}

bool ModelLowPhone::IsNeedShowRewardedAd() {
    return !IsTestLowMemoryCloseReward && !(IsLowMemoryPhone() && IsAvailMemoryBelow("low_memory_close_reward_ad"));
}

bool ModelLowPhone::IsDeviceCloseAd() {
    if (!UtilQuill::IsOpenByRemoteHome("is_device_close_ad", false)) {
        return false;
    }
    std::istringstream models(ToLower(UtilQuill::GetConfigValueByRemoteHome<std::string>("device_close_ad_str", "")));
    for (std::string model; std::getline(models, model, ',');) {
        // Both sides are lowered, so case does not matter, but the whole entry must match. The
        // first match settles the answer by the available memory.
        if (model == ToLower(DeviceInfo::Instance().Model)) {
            return IsAvailMemoryBelow("device_close_ad_memory");
        }
    }
    return false;
}

bool ModelLowPhone::IsLowMemoryCloseBanner() const {
    return UtilQuill::IsOpenByRemoteHome("is_low_memory_close_banner_ad", false) && NativeUtil::IsCurrentlyLowMemory();
}

bool ModelLowPhone::IsNeedRecord() const {
    return IsLowMemoryPhone() && UtilQuill::IsOpenByRemoteHome("low_phone_record", true);
}

void ModelLowPhone::Record() {
    if (IsNeedRecord()) {
        // The time is cut to whole seconds, and Start takes 0 to mean that there is no mark.
        CacheMgr::Instance().SetInt(PreferenceKey::LowPhoneRecord, static_cast<int>(Time::RealSeconds()));
        // The mark is of use only if it is on the disk before the decoding kills the process.
        Preferences::Instance().Save();
    }
}

void ModelLowPhone::ClearRecord() {
    if (IsNeedRecord()) {
        CacheMgr::Instance().Delete(PreferenceKey::LowPhoneRecord);
    }
}

float ModelLowPhone::GetLastOnlineTime() const {
    return static_cast<float>(CacheMgr::Instance().GetInt(PreferenceKey::LowPhoneRecord));
}

void ModelLowPhone::Start() {
    if (IsNeedRecord() && GetLastOnlineTime() > 0) {
        // Reported before it is cleared, since the reported value is read from the mark itself.
        EventTracker::RecordLowPhoneInfo(GetLastOnlineTime());
        ClearRecord();
    }
}

void ModelLowPhone::CheckClearOtherThumbnail() {
    // With no picture loaded there is no thumbnail to spare, so nothing is dropped.
    if (const LevelDataPtr level = ModelGaming::Instance().CurrentLevelData(); level && Is3GMemoryPhone()) {
        ModelThumbnail::Instance().ClearAllThumbnail(level->LevelUuid);
    }
}

}  // namespace Velloran
