#pragma once

#include <chrono>
#include <map>
#include <string>

#include "engine/async/Task.h"
#include "engine/core/DateTime.h"
#include "engine/core/Registry.h"
#include "engine/core/Result.h"

namespace Velloran {

/// One remote value, in both of its readings.
struct ConfigValue {
    std::string Text;
    bool Boolean = false;
};

using ConfigValues = std::map<std::string, ConfigValue>;

struct FetchInfo {
    enum class Outcome { Pending, Success, Throttled, Error };

    Outcome Last = Outcome::Pending;
    LocalTime FetchTime;
    LocalTime ThrottledUntil;
};

/// The remote-config service. Provided in the registry. Main thread only.
class RemoteFlags {
public:
    static RemoteFlags& Instance() { return Registry::Get<RemoteFlags>(); }
    virtual ~RemoteFlags() = default;

    virtual Status SetDefaults(const std::map<std::string, bool>& defaults) = 0;
    /// Asks the server, unless the last answer is younger than `cacheAge`. Fails only when the service itself breaks;
    /// `LastFetch` tells how the request went.
    virtual Task<Status> Fetch(std::chrono::seconds cacheAge) = 0;
    virtual FetchInfo LastFetch() const = 0;
    /// Puts the fetched values in force.
    virtual Task<Status> Activate() = 0;
    /// The values in force, over the defaults.
    virtual ConfigValues AllValues() const = 0;
};

}  // namespace Velloran
