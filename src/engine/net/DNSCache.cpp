/*
 * Maps host names to numeric addresses, filled by callers or by a lookup on a thread of its own.
 * The map and its mutex sit in one shared object that running lookups also hold, so each access
 * takes the lock. An absent entry and an empty one look the same to callers.
 */
#include "engine/net/DNSCache.h"

#include <array>
#include <thread>

#include <netdb.h>

#include "engine/async/MainThread.h"
#include "engine/net/Url.h"

namespace Velloran {
namespace {

std::vector<std::string> LookUp(const std::string& hostName) {
    // AI_ADDRCONFIG leaves out address families the device has no address for, and one socket type
    // avoids getting each address once per type.
    const addrinfo wanted{.ai_flags = AI_ADDRCONFIG, .ai_family = AF_UNSPEC, .ai_socktype = SOCK_STREAM};
    addrinfo* first = nullptr;
    if (getaddrinfo(hostName.c_str(), nullptr, &wanted, &first) != 0) {
        return {};
    }
    const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> owned(first, freeaddrinfo);
    std::vector<std::string> addresses;
    for (const addrinfo* found = first; found; found = found->ai_next) {
        std::array<char, NI_MAXHOST> text{};
        if (getnameinfo(found->ai_addr, found->ai_addrlen, text.data(), text.size(), nullptr, 0, NI_NUMERICHOST) == 0 &&
            Url::IsNumericHost(text.data())) {
            addresses.emplace_back(text.data());
        }
    }
    return addresses;
}

}  // namespace

void DNSCache::Prefetch(const std::string& hostName) {
    // An existing entry is not refreshed. Until a lookup has finished, a second call starts
    // another one.
    if (hostName.empty() || IsHasDns(hostName)) {
        return;
    }
    if (Url::IsNumericHost(hostName)) {
        AddDnsCache(hostName, {hostName});
    } else if (Url::IsLoopback(hostName)) {
        AddDnsCache(hostName, {"127.0.0.1", "::1"});
    } else if (UseSystemResolver) {
        // Detached, because a resolver that hangs must not hold up quitting.
        std::thread([entries = _entries, hostName, ticket = BackgroundWork::Begin(BackgroundWork::Kind::Network)] {
            // The lock is taken after the lookup, so the main thread never waits for the resolver.
            // A failed lookup leaves the entry alone.
            if (std::vector<std::string> addresses = LookUp(hostName); !addresses.empty()) {
                const std::lock_guard lock(entries->Mutex);
                entries->ByHost[hostName] = std::move(addresses);
            }
        }).detach();
    }
}

void DNSCache::AddDnsCache(const std::string& hostName, std::vector<std::string> addresses) {
    // If no text is left, the entry is empty and IsHasDns stays false.
    std::erase_if(addresses, std::not_fn(Url::IsNumericHost));
    const std::lock_guard lock(_entries->Mutex);
    _entries->ByHost[hostName] = std::move(addresses);
}

std::vector<std::string> DNSCache::Addresses(const std::string& hostName) const {
    const std::lock_guard lock(_entries->Mutex);
    const auto found = _entries->ByHost.find(hostName);
    // Returns a copy, because the lock ends with this function.
    return found == _entries->ByHost.end() ? std::vector<std::string>() : found->second;
}

void DNSCache::ReportUnreachable(const std::string& hostName, const std::vector<std::string>& addresses) {
    const std::lock_guard lock(_entries->Mutex);
    // An entry replaced while the transfer ran differs from the failed list and so survives. The
    // order of addresses counts too.
    if (const auto found = _entries->ByHost.find(hostName);
        found != _entries->ByHost.end() && found->second == addresses) {
        _entries->ByHost.erase(found);
    }
}

}  // namespace Velloran
