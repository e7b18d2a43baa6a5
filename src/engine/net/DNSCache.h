#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Registry.h"

namespace Velloran {

/// The addresses through which `HttpClient` reaches a host, one entry per host. An entry stays until a transfer fails
/// to reach the host through it. A host without one is looked up by the device's resolver as the transfer starts.
/// Lives in the registry. Main thread only.
class DNSCache {
public:
    static DNSCache& Instance() { return Registry::Get<DNSCache>(); }

    /// When false, the device's resolver and proxies are never asked: only loopback hosts, numeric hosts and those with
    /// an entry can be reached.
    bool UseSystemResolver = true;

    /// Has the device's resolver fill the host's entry in the background.
    void Prefetch(const std::string& hostName);

    /// Replaces the host's entry. Texts that are no IPv4 or IPv6 address are dropped.
    void AddDnsCache(const std::string& hostName, std::vector<std::string> addresses);
    bool IsHasDns(const std::string& hostName) const { return !Addresses(hostName).empty(); }
    std::vector<std::string> Addresses(const std::string& hostName) const;

    /// Drops the entry if it still holds these addresses.
    void ReportUnreachable(const std::string& hostName, const std::vector<std::string>& addresses);

private:
    /// Shared with the lookups, which cannot be interrupted and so may outlive the cache.
    struct Entries {
        std::mutex Mutex;
        std::map<std::string, std::vector<std::string>> ByHost;
    };

    std::shared_ptr<Entries> _entries = std::make_shared<Entries>();
};

}  // namespace Velloran
