/*
 * Keeps flags in three layers: the defaults, the last successful fetch and the active set. Fetch
 * fills the second from the deployment settings, Activate copies it to the third, and AllValues
 * lays the third over the first. Fetched values therefore stay invisible until Activate is called.
 */
#include "platform/desktop/analytics/LocalRemoteFlags.h"

#include "engine/core/Deployment.h"
#include "engine/core/Time.h"
#include "platform/desktop/LocalAnswers.h"

namespace Velloran {
namespace {

constexpr std::chrono::hours ThrottlingTime(1);

ConfigValue ToConfigValue(const nlohmann::json& value) {
    const std::string text = TextOf(value);
    // Just the exact texts "true" and "1" count as true; "True" gives false, though its text is
    // kept.
    return {text, text == "true" || text == "1"};
}

ConfigValues ReadServedFlags() {
    ConfigValues values;
    for (const auto& [key, value] : Deployment::Instance().Value("remote_flags").items()) {
        values[key] = ToConfigValue(value);
    }
    return values;
}

}  // namespace

Status LocalRemoteFlags::SetDefaults(const std::map<std::string, bool>& defaults) {
    _defaults.clear();
    for (const auto& [key, value] : defaults) {
        _defaults[key] = ToConfigValue(value);
    }
    return {};
}

Task<Status> LocalRemoteFlags::Fetch(std::chrono::seconds /*cacheAge*/) {
    ConfigValues served = co_await RunOnPool(ReadServedFlags);
    const std::string outcome = Deployment::Instance().Text("remote_flags_fetch");
    if (outcome == "success") {
        _fetched = std::move(served);
        _lastFetch = {.Last = FetchInfo::Outcome::Success, .FetchTime = Time::LocalNow()};
    } else if (outcome == "throttled") {
        // Being throttled is still a successful Status, as is an error below; the caller learns of
        // it from LastFetch, and flags fetched earlier stay in place.
        _lastFetch = {.Last = FetchInfo::Outcome::Throttled, .ThrottledUntil = Time::LocalNow() + ThrottlingTime};
    } else if (outcome == "error") {
        _lastFetch = {.Last = FetchInfo::Outcome::Error};
    } else if (outcome != "pending") {
        co_return Failure{"The remote flags cannot be fetched"};
    }
    co_return Status();
}

Task<Status> LocalRemoteFlags::Activate() {
    _active = _fetched;
    co_return Status();
}

ConfigValues LocalRemoteFlags::AllValues() const {
    ConfigValues values = _active;
    // insert skips keys that are present, so an active value wins and a default fills a gap.
    values.insert(_defaults.begin(), _defaults.end());
    return values;
}

}  // namespace Velloran
