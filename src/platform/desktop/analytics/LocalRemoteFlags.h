#pragma once

#include "platform/RemoteFlags.h"

namespace Velloran {

/// Serves the setting "remote_flags". The setting "remote_flags_fetch" is the outcome of a fetch: "success",
/// "throttled", "error", "pending", or "broken" for one that fails outright. Nothing is kept from run to run.
class LocalRemoteFlags : public RemoteFlags {
public:
    Status SetDefaults(const std::map<std::string, bool>& defaults) override;
    Task<Status> Fetch(std::chrono::seconds cacheAge) override;
    FetchInfo LastFetch() const override { return _lastFetch; }
    Task<Status> Activate() override;
    ConfigValues AllValues() const override;

private:
    ConfigValues _defaults;
    ConfigValues _fetched;
    ConfigValues _active;
    FetchInfo _lastFetch;
};

}  // namespace Velloran
