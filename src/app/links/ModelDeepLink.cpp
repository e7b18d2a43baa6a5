/*
 * Takes links from the system, the launch address, the plug-in or a debug call to one place in the
 * game. An address is reduced to JSON and kept as the single pending link, which a newer one
 * replaces. `Handle` takes it and `GoDeepLinkByJson` splits it into action and detail.
 * `GoDeepLink` then waits for the framework, checks that the player is not painting and picks a
 * helper by the action. Pages and categories become events on `MainBus`, while a picture is first
 * fetched and read.
 */
#include "app/links/ModelDeepLink.h"

#include "app/MainBus.h"
#include "app/device/NativeUtil.h"
#include "app/state/AppModel.h"
#include "app/ui/UIEvents.h"
#include "app/ui/UILayerController.h"
#include "app/util/UtilJson.h"
#include "app/util/UtilLog.h"
#include "app/util/UtilQuill.h"
#include "app/util/UtilUrl.h"
#include "catalogue/api/ApiModel.h"
#include "catalogue/lists/LevelEntries.h"
#include "catalogue/network/NetworkSystem.h"
#include "engine/async/ThreadPool.h"
#include "engine/core/Application.h"
#include "engine/core/Device.h"
#include "engine/core/Log.h"
#include "engine/net/Url.h"
#include "painting/GamingSystem.h"

namespace Velloran {
namespace {

constexpr std::string_view AppMark = "com.tintworks";
/// A push message is followed when it is what the player opened the app with.
constexpr int ForegroundGraceSeconds = 4;
constexpr int LevelRequestAttempts = 3;
constexpr float PopupsGoneSeconds = 1;
constexpr char LevelLogName[] = "DeepLinkGoLevel";

// An unknown or empty name gives the library, so there is a page to send for every name.
PageType PageNamed(std::string_view name) {
    if (name == "daily") {
        return PageType::Daily;
    }
    if (name == "myArt") {
        return PageType::Gallery;
    }
    return name == "setting" ? PageType::Setting : PageType::Library;
}

/// The id goes into a signed query as it is, where it must not be able to say anything else.
bool IsPlainName(std::string_view id) {
    // The byte is unsigned so that the parts of a non-ASCII character, 0x80 and above, do not
    // compare as negative numbers and fail the `<= ' '` test. "a1b2" passes, "a1&x=2" does not.
    const auto isSpecial = [](unsigned char byte) {
        return byte <= ' ' || byte == 0x7F || byte == '&' || byte == '#' || byte == '/';
    };
    return !id.empty() && std::ranges::none_of(id, isSpecial);
}

void DeepLinkGoPage(std::string_view name) {
    MainBus::SendEvent(ComEventDeepLinkShowUI{PageNamed(name)});
}

void DeepLinkGoCategory(const std::string& uuid) {
    MainBus::SendEvent(ComEventDeepLinkShowUI{PageType::Library});
    MainBus::SendEvent(ComEventGoCategory{uuid});
}

/// Anybody can write a link, and the desktop would open whatever it names, a local program included.
void DeepLinkGoWeb(const std::string& address) {
    if (Url::OriginOf(address)) {
        Shell::Instance().OpenUrl(address);
    } else {
        UtilLog::LogWarning("The link's address is not a web address");
    }
}

// The id is taken by value because the coroutine outlives the caller's string. The library is
// asked for before the id is checked or the request made, so a link that fails later still leads
// there.
Task<> DeepLinkGoLevel(std::string uuid) {
    MainBus::SendEvent(ComEventDeepLinkShowUI{PageType::Library});
    if (!IsPlainName(uuid)) {
        DebugLogger::LogError("The link's picture id is not a plain name", LevelLogName);
        co_return;
    }
    const GetRequestPtr request =
        ApiModel::MakeRequest(MainBus::Get<ApiModel>().GetApiLevelUrl(uuid), LevelRequestAttempts);
    std::optional<Bytes> answer = co_await MainBus::Get<NetworkSystem>().AsyncGet(request);
    if (!answer) {
        DebugLogger::LogError(request->Error + request->Message, LevelLogName);
        co_return;
    }
    // The record is read away from the main thread. The closure owns the bytes, since they are
    // moved into it.
    const auto record = co_await RunOnPool([answer = std::move(*answer)] { return ApiRecords::ReadLevel(answer); });
    // A page that is still on its way out frees the level's memory when it has gone.
    co_await UtilQuill::WaitBool([] { return !UILayerController::Instance()->IsHasPopupView(); }, PopupsGoneSeconds);
    // The player may have begun to paint while the answer was on its way.
    if (record && !MainBus::Get<AppModel>().InGaming) {
        MainBus::Get<GamingSystem>().OnClickLevelItem(LevelEntries::FindOrCreate(*record), ShowInPage::Library,
                                                      "deep link", -1);
    }
}

}  // namespace

void ModelDeepLink::OnCreate() {
    Application& application = Application::Instance();
    application.DeepLinkActivated.Connect(this, &ModelDeepLink::OnDeepLinkActivated);
    // An address that is already there goes through the same handler as one that arrives later.
    if (!application.LaunchUrl.empty()) {
        OnDeepLinkActivated(application.LaunchUrl);
    }
}

void ModelDeepLink::OnDeepLinkActivated(const std::string& url) {
    ReceivedUrl(url);
    Log::Error("url{}", url);
}

void ModelDeepLink::ReceivedUrl(const std::string& url) {
    auto query = url.find(AppMark) != std::string::npos ? UtilUrl::ParseQueryString(url) : std::nullopt;
    if (query) {
        // For "type=page&id=daily" the pending link becomes {"action":"page","detail":"daily"}.
        const nlohmann::json link{{"action", (*query)["type"]}, {"detail", (*query)["id"]}};
        // An address may hold bytes that are not valid UTF-8. With the default handler `dump`
        // would throw on them; here they become replacement characters.
        const std::string json = link.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        Log::Info("jsonStr:{}", json);
        Received(json);
    }
}

void ModelDeepLink::Received(const std::string& json) {
    if (!json.empty()) {
        _receivedJson = json;
        _logger.Log("Received:" + json);
        _isGet = true;
    }
}

std::string ModelDeepLink::GetDeepLinkJson() {
    if (!_isGet) {
        Received(NativeUtil::GetDeepLinkJson());
        // `Received` ignores an empty answer and leaves the flag alone, so it is set here too.
        // Otherwise each call would ask the plug-in again.
        _isGet = true;
    }
    return _receivedJson;
}

std::string ModelDeepLink::GetAction() {
    return UtilJson::ToDataStr(UtilJson::Parse(GetDeepLinkJson()), "action");
}

std::string ModelDeepLink::GetDetail() {
    return UtilJson::ToDataStr(UtilJson::Parse(GetDeepLinkJson()), "detail");
}

void ModelDeepLink::Handle() {
    Log::Info("Deep link Handle");
    if (const std::string json = GetDeepLinkJson(); !json.empty()) {
        GoDeepLinkByJson(json);
    }
    // `_isGet` stays true, so later calls return an empty string until another link is received.
    _receivedJson.clear();
}

void ModelDeepLink::GoDeepLinkByJson(const std::string& json) {
    if (_isRun) {
        Log::Info("GoDeepLinkByJson True");
        return;
    }
    _logger.Log("GoDeepLinkByJson:" + json);
    // JSON that is not an object leaves `_isRun` false, and a later link can still be followed.
    if (const nlohmann::json link = UtilJson::Parse(json); link.is_object()) {
        const std::string action = UtilJson::ToDataStr(link, "action");
        const std::string detail = UtilJson::ToDataStr(link, "detail");
        _logger.Log("action:" + action + " detail:" + detail);
        GoDeepLink(action, detail, true);
        _isRun = true;
    }
}

// Both strings are taken by value because they are used after the wait, when the caller's own may
// be gone.
Task<> ModelDeepLink::GoDeepLink(std::string action, std::string detail, bool force) {
    co_await MainBus::FrameworkReady();
    UtilLog::LogWarning("GoDeepLink:" + action + " detail:" + detail);
    const AppModel& app = MainBus::Get<AppModel>();
    // Checked after the wait, so the state is that of the moment of moving. Without `force` a link
    // passes at 0 to 3 seconds in the foreground and is dropped from 4 on; painting stops it even
    // with `force`.
    if ((!force && app.CurrentFrontSecond >= ForegroundGraceSeconds) || app.InGaming) {
        UtilLog::LogWarning("GoDeepLink return");
    } else if (action == "page") {
        DeepLinkGoPage(detail);
    } else if (action == "category") {
        DeepLinkGoCategory(detail);
    } else if (action == "color" || action == "level") {
        DeepLinkGoLevel(detail);
    } else if (action == "web") {
        DeepLinkGoWeb(detail);
    }
}

// Goes past the pending link and `_isRun`, so it can be used repeatedly in one run.
void ModelDeepLink::DebugDeepLink(const std::string& json) {
    if (const nlohmann::json link = UtilJson::Parse(json); link.is_object()) {
        GoDeepLink(UtilJson::ToDataStr(link, "action"), UtilJson::ToDataStr(link, "detail"), true);
    } else {
        MainBus::SendEvent(ComEventShowToast{"The json is invalid"});
    }
}

}  // namespace Velloran
