/*
 * Loads the remote flags and keeps a copy of them for lookups by key. Init waits for the analytics
 * setup to report, sets the defaults, fetches and activates, then applies the values and releases
 * those waiting on Ready. Failures along the way are logged rather than passed on, so the waiters
 * are released with whatever flags are there.
 */
#include "services/remote/RemoteConfigFirebase.h"

#include "app/MainBus.h"
#include "app/state/AppModel.h"
#include "app/util/DebugLogger.h"
#include "app/util/ValueText.h"
#include "catalogue/recommend/RecommendHelper.h"
#include "engine/async/Waits.h"
#include "engine/core/Log.h"

namespace Velloran {
namespace {

constexpr char RecommendKey[] = "recommend_enable";
constexpr char LogTag[] = "Firebase remote config";

Task<> ActivateIfFetched() {
    const FetchInfo info = RemoteFlags::Instance().LastFetch();
    // Fetched values take effect when they are activated, and that is done for a successful fetch
    // alone. The other outcomes are logged and leave the active values as they were.
    switch (info.Last) {
        case FetchInfo::Outcome::Success:
            if (co_await RemoteFlags::Instance().Activate()) {
                DebugLogger::Log(
                    fmt::format("Remote data loaded and ready (last fetch time {}).", FormatSortable(info.FetchTime)),
                    LogTag);
            } else {
                DebugLogger::LogWarning("Failed to activate", LogTag);
            }
            break;
        case FetchInfo::Outcome::Throttled:
            DebugLogger::LogWarning("Fetch throttled until " + FormatSortable(info.ThrottledUntil), LogTag);
            break;
        case FetchInfo::Outcome::Error:
            DebugLogger::LogWarning("Fetch failed for unknown reason", LogTag);
            break;
        case FetchInfo::Outcome::Pending:
            DebugLogger::LogWarning("Latest Fetch call still pending.", LogTag);
            break;
    }
}

}  // namespace

std::string DataFirebase::ToString() const {
    return fmt::format("isHas:{}, data:{}", BoolText(IsHas), BoolText(Data));
}

Task<> RemoteConfigFirebase::Init() {
    Log::Info("RemoteConfigFirebase Init");
    const bool usable = co_await MainBus::Instance().FirebaseReady.GetTask();
    // Lets the code that completed FirebaseReady run to its end before the work here goes on.
    co_await NextFrame();
    if (!usable || AppModel::IsDevelopmentBuild()) {
        // No flags are copied on this path, so IsHas is false for every key and GetFirebaseBool
        // gives a flag that counts as open.
        _ready.Complete();
        co_return;
    }
    // Failing to set the defaults does not stop the fetch.
    if (const Status set = RemoteFlags::Instance().SetDefaults(GetDefaults()); !set) {
        Log::Error("RemoteConfigFirebase SetDefaultsAsync Error:{}", set.Error());
    }
    // An exception that left Init here would skip ApplyConfig, and whoever waits on Ready would
    // never be resumed.
    try {
        co_await FetchConfig();
    } catch (const std::exception& exception) {
        Log::Error("RemoteConfigFirebase FetchConfig Error:{}", exception.what());
    }
    ApplyConfig();
}

std::map<std::string, bool> RemoteConfigFirebase::GetDefaults() {
    return {{RecommendKey, true}};
}

ConfigValue RemoteConfigFirebase::GetValue(const std::string& key) const {
    const auto found = _remoteValues.find(key);
    // A missing key gives a default value, which on its own looks like a real one. GetFirebaseBool
    // therefore pairs the value with IsHas.
    return found == _remoteValues.end() ? ConfigValue() : found->second;
}

Task<> RemoteConfigFirebase::FetchConfig() {
    // A cache age of zero asks for fresh values instead of accepting ones fetched earlier.
    if (co_await RemoteFlags::Instance().Fetch(/*cacheAge=*/std::chrono::seconds(0))) {
        co_await ActivateIfFetched();
    } else {
        DebugLogger::LogWarning("Fetch failed", LogTag);
    }
    // Done after a failed fetch as well, so the flags the service already has can still be used.
    _remoteValues = RemoteFlags::Instance().AllValues();
    IsFinish = true;
}

void RemoteConfigFirebase::ApplyConfig() {
    for (const auto& [key, value] : _remoteValues) {
        // One flag is acted on here; the rest are logged and wait in the map to be looked up.
        if (key == RecommendKey) {
            RecommendHelper::Instance().UpdateConfigAbTest(value.Boolean);
        }
        Log::Info("FirebaseRemoteReady remote config {} {}", key, value.Text);
    }
    // Comes after the loop, so that waiters find the recommendation flag already applied.
    _ready.Complete();
}

}  // namespace Velloran
