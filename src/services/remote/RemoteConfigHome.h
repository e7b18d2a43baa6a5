#pragma once

#include <cstdint>
#include <string>

#include "app/util/DebugLogger.h"
#include "engine/async/Task.h"

namespace Velloran {

/// Copies the known keys of the home configuration to where they count, and fetches it anew when it is old. Owned by
/// `RemoteConfigManager`. Main thread only.
class RemoteConfigHome {
public:
    void Init() { ApplyConfig(); }
    /// A value of the wrong type, or a number too large for its target, is skipped.
    void ApplyConfig();

    void TryUpdateRemoteConfig();
    bool ShouldUpdateRemoteConfig() const;
    /// After a failure the old configuration stays, and the next resume tries again.
    Task<> UpdateRemoteConfig();

    /// The configuration's age in minutes, as the debug page shows it.
    std::string GetLastUpdateTime() const;
    /// Makes a refresh due in half a minute.
    void DebugSetLastTime();

private:
    std::int64_t AgeInSeconds() const;

    /// On the local wall clock: the last apply, or the start of the refresh under way.
    std::int64_t _lastUpdateSecond = 0;
    DebugLogger _logger{"RemoteConfigHome"};
};

}  // namespace Velloran
