#pragma once

#include <map>
#include <string>

#include "platform/RemoteFlags.h"

namespace Velloran {

/// One remote flag.
struct DataFirebase {
    bool IsHas = false;
    bool Data = false;

    /// A missing flag counts as on.
    bool IsOpen() const { return !IsHas || Data; }
    std::string ToString() const;
};

/// Fetches the flags of the remote-config service, once per run. Owned by `RemoteConfigManager`. Main thread only.
class RemoteConfigFirebase {
public:
    /// Whether a fetch has ended, well or not.
    bool IsFinish = false;

    /// Completes `Ready` in every outcome.
    Task<> Init();
    Task<> Ready() const { return _ready.GetTask(); }

    static std::map<std::string, bool> GetDefaults();
    bool IsHas(const std::string& key) const { return _remoteValues.contains(key); }
    /// Empty when there is no such flag.
    ConfigValue GetValue(const std::string& key) const;
    DataFirebase GetFirebaseBool(const std::string& key) const { return {IsHas(key), GetValue(key).Boolean}; }

private:
    Task<> FetchConfig();
    void ApplyConfig();

    ConfigValues _remoteValues;
    TaskSource<> _ready;
};

}  // namespace Velloran
