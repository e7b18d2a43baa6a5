#pragma once

#include <cstdint>
#include <string>

#include "app/Singleton.h"

namespace Velloran {

/// The policy for devices with little memory; its thresholds come from the home configuration. Main thread only.
class ModelLowPhone : public QSingleton<ModelLowPhone> {
public:
    // Switches of the debug page.
    bool IsTestClearGaming = false;
    bool IsTestLowMemoryCloseInter = false;
    bool IsTestLowMemoryCloseReward = false;
    bool IsTest3GMemory = false;

    /// The last trim level that the device reported.
    int LowMemoryLevel = 9999;

    bool IsLowMemoryPhone() const;
    bool Is3GMemoryPhone() const;
    /// In megabytes; a reading is good for a few seconds.
    int GetAvailMemory();
    /// Whether the device has no more than the gigabytes under this home key; never when they are 0.
    static bool HasMemoryAtMost(const std::string& gigabytesKey, double fallback);
    /// Whether less is available than the megabytes under this home key.
    bool IsAvailMemoryBelow(const std::string& key);

    /// Memory is short on a low-memory phone.
    bool IsClearGaming() const { return IsLowMemoryPhone() && _isClearGaming; }
    void SetIsClearGaming(bool value);
    /// Whether the painting page is to be torn down before a rewarded ad.
    bool CheckIsClearGaming();
    bool CheckIsClearGamingByMemory();

    bool IsNeedShowInterstitialAd();
    bool IsNeedShowRewardedAd();
    /// This model of device is listed as one that cannot bear ads with the memory it has left.
    bool IsDeviceCloseAd();
    bool IsLowMemoryCloseBanner() const;

    // A mark in the preferences while a picture is decoded, which tells the next run that this one died of it.

    bool IsNeedRecord() const;
    void Record();
    void ClearRecord();
    float GetLastOnlineTime() const;
    /// Reports and clears a mark that the last run left.
    void Start();

    /// On a 3 GB phone, drops every thumbnail but that of the loaded picture.
    void CheckClearOtherThumbnail();

private:
    bool _isClearGaming = false;
    std::int64_t _recordTime = 0;
    int _availMemory = 99999;
    std::int64_t _getAvailMemoryTime = 0;
};

}  // namespace Velloran
