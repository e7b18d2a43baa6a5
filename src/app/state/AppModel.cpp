/*
 * Answers questions about the run, the day and the build, mostly from values in `CacheMgr`, and
 * holds the canvas figures for the rest of the app. The first-run answers are worked out on demand
 * and then kept, because finding them out or later writes can change the stored values they rest
 * on. Usage counters go through `Store`, or through `Announce` when listeners must hear of them.
 */
#include "app/state/AppModel.h"

#include <atomic>

#include "app/NotifyMgr.h"
#include "app/state/CacheMgr.h"
#include "app/ui/ScreenSystem.h"
#include "app/util/UtilQuill.h"
#include "engine/async/MainThread.h"
#include "engine/core/Application.h"
#include "engine/core/Deployment.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/net/Url.h"
#include "services/analytics/TrackDataMgr.h"

namespace Velloran {
namespace {

// `ForThisRun` is empty until `SetDebugModel` is called. `LastAnswer` is atomic because other
// threads read it while the main thread writes.
struct DebugSwitch {
    std::optional<bool> ForThisRun;
    std::atomic<bool> LastAnswer = false;
};

/// The stored date; a missing one is stored as `fallback` first.
LocalTime DateOrStore(const char* key, LocalTime fallback) {
    if (const std::optional<LocalTime> stored = CacheMgr::Instance().GetDate(key)) {
        return *stored;
    }
    CacheMgr::Instance().SetDate(key, fallback);
    return fallback;
}

/// The page on the deployment's policy host or, when it names none, the one shipped with the game.
std::string PolicyUrl(const std::string& page) {
    std::string url = Deployment::Instance().Text("policy_host");
    if (!url.empty()) {
        // Adds https only to a host without a scheme, and a slash only where none ends it.
        return fmt::format("{}{}{}{}", url.find("://") == std::string::npos ? "https://" : "", url,
                           url.ends_with('/') ? "" : "/", page);
    }
    url = "file://";
    for (const auto& name : Resources::PathOf("policies/" + page).relative_path()) {
        // Each part is escaped by itself, so that "my app" becomes "my%20app" while the slashes
        // between parts stay as they are.
        url += "/" + Url::Escape(name.string());
    }
    return url;
}

}  // namespace

std::string AppModel::AppStoreID() {
    return Deployment::Instance().Text("store_id");
}

std::string AppModel::TeamsUrl() {
    return PolicyUrl("terms_of_services.html");
}

std::string AppModel::PrivacyUrl() {
    return PolicyUrl("privacy_policy.html");
}

void AppModel::OnInit() {
    // This fixes the answer for the run, so it has to come before anything stores a new last run
    // time.
    if (IsFirstRunToday()) {
        SetDailyPlayLevelCount(0);
        SetDailyClickLevelCount(0);
    }
}

void AppModel::UpdateCanvasData(int width, int height, int perRow, DisplayMode mode, float scale, float padding) {
    CurrentDisplayMode = mode;
    CanvasBaseWidth = width;
    CanvasBaseHeight = height;
    LevelsPerRow = perRow;
    GamingScaleDefault = scale;
    ListPadding = padding;
    ScreenSystem::Instance().UpdateSafeArea(width, height);
    // Comes last, so whoever waits on `InitCompletion` finds the canvas values filled in.
    _initCompletion.Complete();
}

bool AppModel::DebugMode() {
    DebugSwitch& debug = Registry::Get<DebugSwitch>();
    if (MainThread::IsCurrent()) {
        // The stored switch wins. Without it the value set for this run decides, and only when
        // there is none does the kind of build. `SetDebugModel(false)` thus silences a development
        // build, but not the stored switch.
        debug.LastAnswer =
            CacheMgr::Instance().GetBool(PreferenceKey::GameIsDebug) || debug.ForThisRun.value_or(IsDevelopmentBuild());
    }
    return debug.LastAnswer;
}

void AppModel::SetDebugModel(bool value) {
    Registry::Get<DebugSwitch>().ForThisRun = value;
    UtilQuill::SetLogEnable(value);
    TrackDataMgr::Instance().EnableLog(value);
}

bool AppModel::IsDevelopmentBuild() {
    return Application::Instance().Identifier.find("DefaultCompany") != std::string::npos;
}

bool AppModel::IsFirstRun() {
    if (!_isFirstRun) {
        // A missing key marks the first run. It is written at once for the next run, so a second
        // look would say no; the kept answer prevents that.
        _isFirstRun = !CacheMgr::Instance().IsHas(PreferenceKey::IsFirstRun);
        if (*_isFirstRun) {
            Store(PreferenceKey::IsFirstRun, 1);
        }
    }
    return *_isFirstRun;
}

bool AppModel::IsFirstRunToday() {
    if (!_isFirstRunToday) {
        _isFirstRunToday = DateOf(LastRunTime()) != DateOf(Time::LocalNow());
    }
    return *_isFirstRunToday;
}

bool AppModel::IsFirstRunAfterUpdate() {
    if (!_isFirstRunAfterUpdate) {
        // A new installation reads "0" as its last version, so its first run normally counts as
        // one after an update too.
        _isFirstRunAfterUpdate = LastAppVersion() != Application::Instance().Version;
        SetLastAppVersion(Application::Instance().Version);
    }
    return *_isFirstRunAfterUpdate;
}

LocalTime AppModel::FirstRunTime() const {
    return DateOrStore(PreferenceKey::FirstRunTime, Time::LocalNow());
}

void AppModel::SetFirstRunTime(LocalTime time) {
    CacheMgr::Instance().SetDate(PreferenceKey::FirstRunTime, time);
}

LocalTime AppModel::LastRunTime() const {
    // The fallback is an empty time, not the present, which would make the very first run look
    // like a second one on the same day.
    return DateOrStore(PreferenceKey::LastRunTime, MakeLocalTime({}));
}

void AppModel::SetLastRunTime(LocalTime time) {
    CacheMgr::Instance().SetDate(PreferenceKey::LastRunTime, time);
}

std::string AppModel::LastAppVersion() const {
    return CacheMgr::Instance().GetString(PreferenceKey::LastAppVersion, "0");
}

void AppModel::SetLastAppVersion(const std::string& version) {
    CacheMgr::Instance().SetString(PreferenceKey::LastAppVersion, version);
}

int AppModel::CurrentUserDay() const {
    // Counts whole spans of 24 hours: 23 hours after the first run gives 0, 25 hours gives 1.
    return static_cast<int>((Time::LocalNow() - FirstRunTime()) / std::chrono::days(1));
}

int AppModel::CurrentNaturalDay() const {
    // Counts calendar dates. After a first run at 23:00, 01:00 the next morning is day 2 here,
    // while `CurrentUserDay` is still 0.
    return static_cast<int>((DateOf(Time::LocalNow()) - DateOf(FirstRunTime())).count()) + 1;
}

std::int64_t AppModel::CurrentPaintAreaCount() const {
    return CacheMgr::Instance().GetLong(PreferenceKey::CurrentPaintCount);
}

void AppModel::SetCurrentPaintAreaCount(std::int64_t value) {
    CacheMgr::Instance().SetLong(PreferenceKey::CurrentPaintCount, value);
}

void AppModel::SetMediaSource(const std::string& source) {
    if (!CacheMgr::Instance().IsHas(PreferenceKey::MediaSource)) {
        CacheMgr::Instance().SetString(PreferenceKey::MediaSource, source);
    }
}

std::string AppModel::FcmToken() {
    return CacheMgr::Instance().GetString(PreferenceKey::FcmToken);
}

void AppModel::SetFcmToken(const std::string& token) {
    CacheMgr::Instance().SetString(PreferenceKey::FcmToken, token);
}

int AppModel::Count(const char* key) {
    return CacheMgr::Instance().GetInt(key);
}

void AppModel::Store(const char* key, int value) {
    CacheMgr::Instance().SetInt(key, value);
}

void AppModel::Announce(const char* key, int value) {
    // Stored before the notice goes out, so a listener that reads the counter gets the new value.
    Store(key, value);
    NotifyMgr::Instance().Notify.Dispatch(NotifyKey::UsageCounterChanged);
}

}  // namespace Velloran
