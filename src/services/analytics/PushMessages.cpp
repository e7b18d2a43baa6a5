/*
 * Moves the push service's callbacks over to the main thread, where a token is stored in
 * `AppModel` and a message is logged and, if it has the form of a link, followed through
 * `ModelDeepLink`.
 */
#include "services/analytics/PushMessages.h"

#include <fmt/format.h>

#include "app/links/ModelDeepLink.h"
#include "app/state/AppModel.h"
#include "app/util/DebugLogger.h"
#include "app/util/UtilQuill.h"

namespace Velloran {
namespace {

constexpr char LogTag[] = "FCM";

void StoreToken(const std::string& token) {
    // Whoever holds the token can push to this player, so it stays out of the log.
    DebugLogger::Log("Received Registration Token", LogTag);
    AppModel::SetFcmToken(token);
}

// Takes `data` by value because `operator[]` below needs a map that it may change.
void FollowMessage(const std::string& sender, std::map<std::string, std::string> data) {
    DebugLogger::Log("Received a new message from: " + sender, LogTag);
    DebugLogger::Log("[FCM]Received data:", LogTag);
    for (const auto& [key, value] : data) {
        DebugLogger::Log(fmt::format("[FCM][{} , {}]", key, value), LogTag);
    }
    // The size alone decides: a message with three entries is only logged, even if "action" and
    // "detail" are among them. For an absent key `operator[]` gives empty text.
    if (data.size() == 2) {
        ModelDeepLink::Instance().GoDeepLink(data["action"], data["detail"], false);
    }
}

}  // namespace

void PushMessages::OnTokenReceived(const std::string& token) {
    UtilQuill::GetMainThreadHandle (&StoreToken)(token);
}

void PushMessages::OnMessageReceived(const std::string& sender, const std::map<std::string, std::string>& data) {
    UtilQuill::GetMainThreadHandle (&FollowMessage)(sender, data);
}

}  // namespace Velloran
