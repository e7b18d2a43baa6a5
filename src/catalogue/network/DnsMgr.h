#pragma once

#include <string>

#include "app/Singleton.h"
#include "engine/async/Task.h"

namespace Velloran {

/// One way to get a host's addresses into the DNS cache.
class IDnsParse {
public:
    virtual ~IDnsParse() = default;
    virtual Task<> ParseDns(std::string hostName) = 0;
    /// Whether the search ends with this resolver.
    virtual bool IsHasDns(const std::string& hostName) const = 0;
};

/// Asks the device's resolver, and gives it a moment.
class DnsParseSystem : public IDnsParse {
public:
    Task<> ParseDns(std::string hostName) override;
    bool IsHasDns(const std::string& hostName) const override;
};

/// Asks the DNS-over-HTTPS resolver at the deployment's `doh_url`, if there is one.
class DnsParseGoogle : public IDnsParse {
public:
    Task<> ParseDns(std::string hostName) override;
    bool IsHasDns(const std::string&) const override { return true; }
};

/// Finds the address of a host that a request failed to reach, so that a device whose own resolver is broken still
/// gets to the content service. A singleton. Main thread only.
class DnsMgr : public QSingleton<DnsMgr> {
public:
    /// Ends at once when the DNS cache knows the host.
    Task<> CheckHostName(std::string hostName);
    /// Tries the resolvers in order.
    Task<> AddCheckHostName(std::string hostName);

private:
    DnsParseSystem _system;
    DnsParseGoogle _google;
};

namespace UtilString {

/// Whether the whole text is an IPv4 address in dotted-quad form.
bool IsIPAddress(std::string_view input);

}  // namespace UtilString
}  // namespace Velloran
