/*
 * Looks up a host with one resolver after another and leaves what it finds in the shared DNSCache,
 * from which success is read back. The device's resolver gets 300 ms; if the cache still lacks the
 * host, the HTTPS resolver is asked. The caller gets no result: the outcome shows in the cache and
 * in the recorded events.
 */
#include "catalogue/network/DnsMgr.h"

#include <algorithm>
#include <ranges>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "app/util/ValueText.h"
#include "catalogue/network/HttpMgr.h"
#include "engine/async/Waits.h"
#include "engine/core/Deployment.h"
#include "engine/net/DNSCache.h"
#include "engine/net/Url.h"
#include "services/analytics/EventTracker.h"

namespace Velloran {
namespace {

constexpr int SystemResolverMilliseconds = 300;
constexpr int QueryTimeoutSeconds = 10;
constexpr std::uint64_t LongestAnswer = 64 << 10;

/// The IPv4 addresses in a resolver's answer; none when it reports a failure or cannot be read.
std::vector<std::string> ReadAddresses(const Bytes& body) {
    // Parsing without exceptions turns bad input, such as the empty body of a failed request, into
    // a value that is no object. The variable is not const because `[]` then adds a missing key as
    // null, which fails the checks below.
    auto answer = nlohmann::json::parse(body, nullptr, false);
    if (!answer.is_object() || answer["Status"] != 0 || !answer["Answer"].is_array()) {
        return {};
    }
    std::vector<std::string> addresses;
    for (const auto& record : answer["Answer"]) {
        // An answer may also hold alias records, whose data is a host name; those are skipped.
        const auto data = record.find("data");
        if (data != record.end() && data->is_string() && UtilString::IsIPAddress(data->get<std::string>())) {
            addresses.push_back(*data);
        }
    }
    return addresses;
}

}  // namespace

Task<> DnsParseSystem::ParseDns(std::string hostName) {
    DNSCache::Instance().Prefetch(hostName);
    co_await Delay(SystemResolverMilliseconds);
    EventTracker::RecordDns("system", IsHasDns(hostName));
}

bool DnsParseSystem::IsHasDns(const std::string& hostName) const {
    return DNSCache::Instance().IsHasDns(hostName);
}

Task<> DnsParseGoogle::ParseDns(std::string hostName) {
    if (const std::string resolver = Deployment::Instance().Text("doh_url"); !resolver.empty()) {
        // QuillGet does not check addresses itself. GetAsync would, on a failure, check the
        // resolver's own host and so could come back here.
        const DataHttpInfo answer = co_await HttpMgr::Instance().QuillGet(
            {.Url = fmt::format("{}/resolve?name={}", resolver, Url::Escape(hostName)),
             .TimeoutSeconds = QueryTimeoutSeconds,
             .BodyLimit = LongestAnswer});
        if (auto addresses = ReadAddresses(answer.Bytes.value_or(Bytes())); !addresses.empty()) {
            DNSCache::Instance().AddDnsCache(hostName, std::move(addresses));
        }
    }
    EventTracker::RecordDns("google", DNSCache::Instance().IsHasDns(hostName));
}

Task<> DnsMgr::CheckHostName(std::string hostName) {
    if (!DNSCache::Instance().IsHasDns(hostName)) {
        co_await AddCheckHostName(std::move(hostName));
    }
}

Task<> DnsMgr::AddCheckHostName(std::string hostName) {
    for (IDnsParse* resolver : std::array<IDnsParse*, 2>{&_system, &_google}) {
        co_await resolver->ParseDns(hostName);
        if (resolver->IsHasDns(hostName)) {
            break;
        }
    }
}

bool UtilString::IsIPAddress(std::string_view input) {
    const auto isOctet = [](const auto& part) {
        // A part has at most three characters and must fit 8 bits: "10.0.0.0001" fails on length,
        // while "10.0.0" fails on the count of dots.
        return part.size() <= 3 && ParseNumber<std::uint8_t>({part.begin(), part.end()});
    };
    return input.find_first_not_of("0123456789.") == input.npos && std::ranges::count(input, '.') == 3 &&
           std::ranges::all_of(std::views::split(input, '.'), isOctet);
}

}  // namespace Velloran
