#pragma once

#include <cstdint>
#include <string>

#include "app/Singleton.h"
#include "engine/core/Time.h"

namespace Velloran {

/// Reported by name.
enum class eAdType { BANNER, INTER, REWARDED };

/// The kind of a period, reported by number: in the background, or in the foreground.
enum class eBgStatus { deactivation, activation };

/// Reports the time spent in the foreground and in the background, and the ad that may have led the player away. Main
/// thread only.
class BgRecord : public QSingleton<BgRecord> {
public:
    /// The latest ad was the one that greets a returning player, so it explains no absence.
    bool IsAutoShowInterAD = false;

    void Start() { _periodStart = Time::RealSeconds(); }
    void SetAdData(const std::string& adId, eAdType adType);
    const std::string& GetCurAdId() const { return _curAdId; }
    const std::string& GetCurAdType() const { return _curAdType; }

    void EnterBackground() { EndPeriod(eBgStatus::activation); }
    void ExitBackground() { EndPeriod(eBgStatus::deactivation); }

private:
    Task<> EndPeriod(eBgStatus status);

    /// In real seconds, which a change of the wall clock does not disturb.
    double _periodStart = Time::RealSeconds();
    std::string _curAdId;
    std::string _curAdType;
};

}  // namespace Velloran
