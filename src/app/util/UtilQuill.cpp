/*
 * Reads settings from the remote home configuration and offers small helpers for logging, text,
 * anchors, canvas size and waiting. The readers of numbers and texts share `HomeText`, which
 * prefers the live value, stores it when asked to, and otherwise falls back to the stored text.
 * Lists and switches look at the live configuration alone. Nothing is held here: the state lives
 * in the models, the preferences and the UI controller.
 */
#include "app/util/UtilQuill.h"

#include <array>

#include "app/MainBus.h"
#include "app/state/AppModel.h"
#include "app/state/CacheMgr.h"
#include "app/state/ConfigModel.h"
#include "app/ui/UILayerController.h"
#include "app/util/AppUtil.h"
#include "app/util/UtilJson.h"
#include "app/util/ValueText.h"
#include "catalogue/cache/CacheSystem.h"
#include "engine/async/Waits.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Velloran::UtilQuill {
namespace {

const nlohmann::json& HomeConfig() {
    return MainBus::Get<ConfigModel>().RemoteConfigJson;
}

/// The text form of the home value when that is of the wanted kind, else the remembered text; empty when there is none.
std::optional<std::string> HomeText(const std::string& key, bool (nlohmann::json::*isWantedKind)() const noexcept,
                                    bool isNeedCache) {
    // Without a configuration the stored text is not consulted either, so the caller ends up with
    // its default.
    if (HomeConfig().is_null()) {
        return std::nullopt;
    }
    if (const nlohmann::json* value = UtilJson::Find(HomeConfig(), key); value && (value->*isWantedKind)()) {
        std::string text = UtilJson::ToText(*value);
        if (isNeedCache) {
            CacheMgr::Instance().SetString(key, text);
        }
        return text;
    }
    // Reached when the member is missing or of another kind. An empty stored text counts as none,
    // whereas an empty live text was already returned above as a value.
    std::string remembered = isNeedCache ? CacheMgr::Instance().GetString(key) : "";
    return remembered.empty() ? std::nullopt : std::optional(std::move(remembered));
}

}  // namespace

template <>
double GetConfigValueByRemoteHome<double>(const std::string& key, double defaultValue, bool isNeedCache) {
    // Live and stored numbers both travel as text. The empty text that stands for none does not
    // parse, which leads to the default.
    return ParseNumber<double>(HomeText(key, &nlohmann::json::is_number, isNeedCache).value_or(""))
        .value_or(defaultValue);
}

template <>
std::string GetConfigValueByRemoteHome<std::string>(const std::string& key, std::string defaultValue,
                                                    bool isNeedCache) {
    return HomeText(key, &nlohmann::json::is_string, isNeedCache).value_or(std::move(defaultValue));
}

template <>
nlohmann::json GetConfigValueByRemoteHome<nlohmann::json>(const std::string& key, nlohmann::json defaultValue,
                                                          bool /*isNeedCache*/) {
    // A configuration that is still null has no members, so it needs no test of its own here.
    const nlohmann::json* list = UtilJson::ToDataList(HomeConfig(), key);
    return list ? *list : defaultValue;
}

bool IsOpenByRemoteHome(const std::string& key, bool defaultValue) {
    const nlohmann::json* value = UtilJson::Find(HomeConfig(), key);
    return value && value->is_boolean() ? value->get<bool>() : defaultValue;
}

// One of the three conditions is enough. With a validity of 6 hours, a list fetched at 06:00
// becomes stale at 12:00 sharp.
bool IsNeedFetch(LocalTime lastFetchTime) {
    const CacheSystem& cache = MainBus::Get<CacheSystem>();
    const std::chrono::hours validity(cache.ApiCacheValidityTime());
    // Compared this way round, the earliest date there is cannot overflow the difference.
    return MainBus::Get<AppModel>().IsFirstRunAfterUpdate() || cache.IsFirstRunToday() ||
           lastFetchTime <= Time::LocalNow() - validity;
}

void SetLogEnable(bool enable) {
    const int storedDebug = CacheMgr::Instance().GetInt(PreferenceKey::GameIsDebug);
    Log::Info("set log enable {} {}", BoolText(enable), storedDebug);
    // A stored value of 1 leaves the filter as it is, whatever `enable` says.
    if (storedDebug != 1) {
        Log::SetFilter(enable ? LogLevel::Info : LogLevel::Warning);
    }
}

// Only spaces are trimmed: " 42 " gives 42, while "4.2" gives 0. A text of nothing but spaces
// becomes empty, since `npos` + 1 wraps to 0, and gives 0 too.
int ToInt(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    return ParseNumber<int>(text.substr(0, text.find_last_not_of(' ') + 1)).value_or(0);
}

// Truncation goes towards zero, so -0.5 and 0.5 count as equal.
bool IsEqual(Vec2 a, Vec2 b) {
    return glm::trunc(a) == glm::trunc(b);
}

std::string GetHost(std::string_view url) {
    if (url.starts_with("http://") || url.starts_with("https://")) {
        url.remove_prefix(url.find("//") + 2);
    }
    return std::string(url.substr(0, url.find('/')));
}

// Relies on the controller's node being a direct child of the canvas.
Node* Canvas() {
    const UILayerController* panels = UILayerController::Instance();
    return panels ? panels->GetNode().Parent() : nullptr;
}

// Scales by the ratio of the heights: 100 on a screen 2000 high is 50 on a canvas 1000 high.
// Without a canvas the height comes back unchanged.
float ScreenHeightToCanvasHeight(float height) {
    const Node* canvas = Canvas();
    return canvas ? height / static_cast<float>(Screen::Instance().Size.y) * canvas->Height() : height;
}

void SetAnchor(Node& source, AnchorPresets preset) {
    using namespace Anchor;
    // The preset's value is the index, so the rows must keep the order of `AnchorPresets`. Two
    // equal corners pin the node to a point; different ones stretch it between them.
    const std::pair<Vec2, Vec2> anchors[] = {
        {TopLeft, TopLeft},
        {Top, Top},
        {TopRight, TopRight},
        {Left, Left},
        {Center, Center},
        {Right, Right},
        {BottomLeft, BottomLeft},
        {Bottom, Bottom},
        {BottomRight, BottomRight},
        {BottomLeft, BottomRight},
        {BottomLeft, TopLeft},
        {BottomRight, TopRight},
        {Bottom, Top},
        {TopLeft, TopRight},
        {Left, Right},
        {BottomLeft, BottomRight},
        {BottomLeft, TopRight},
    };
    // A negative value turns into a huge index, so this one test rejects it as well and leaves the
    // node alone.
    if (const auto index = static_cast<std::size_t>(preset); index < std::size(anchors)) {
        source.SetAnchors(anchors[index].first, anchors[index].second);
    }
}

// `check` runs before the first wait, so a condition that already holds costs no frame. The caller
// is not told whether it held or the time ran out.
Task<> WaitBool(std::function<bool()> check, float seconds) {
    const double deadline = Time::RealSeconds() + seconds;
    while (!check() && Time::RealSeconds() < deadline) {
        co_await NextFrame();
    }
}

}  // namespace Velloran::UtilQuill
