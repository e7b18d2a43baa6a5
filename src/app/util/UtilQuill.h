#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/async/MainThread.h"
#include "engine/core/DateTime.h"
#include "engine/scene/Node.h"

namespace Velloran {

/// Small services between the game and the engine or the shared models. Main thread only unless it says otherwise.
namespace UtilQuill {

/// A value of the home configuration, when it is there and of type `T`: `double` for every number, `std::string`, or
/// `nlohmann::json` for a list. With `isNeedCache` a number or text is also remembered in the preferences, for launch
/// answers that lack it. Before there is a home configuration the answer is always the default.
template <class T>
T GetConfigValueByRemoteHome(const std::string& key, std::type_identity_t<T> defaultValue, bool isNeedCache = false);
template <>
double GetConfigValueByRemoteHome<double>(const std::string& key, double defaultValue, bool isNeedCache);
template <>
std::string GetConfigValueByRemoteHome<std::string>(const std::string& key, std::string defaultValue, bool isNeedCache);
template <>
nlohmann::json GetConfigValueByRemoteHome<nlohmann::json>(const std::string& key, nlohmann::json defaultValue,
                                                          bool isNeedCache);

/// A switch of the home configuration; only a boolean counts.
bool IsOpenByRemoteHome(const std::string& key, bool defaultValue);

/// Whether a list that was cached at `lastFetchTime` is stale.
bool IsNeedFetch(LocalTime lastFetchTime);

/// Lets information through the log's filter, or only warnings and errors. The stored debug flag keeps the filter.
void SetLogEnable(bool enable);

/// 0 for a text that is no whole number.
int ToInt(std::string_view text);
/// Compares the whole parts of the coordinates.
bool IsEqual(Vec2 a, Vec2 b);
/// What follows "http://" or "https://", up to the first slash; a port stays. Safe on any thread.
std::string GetHost(std::string_view url);

/// The main canvas; null until the main scene is up.
Node* Canvas();
float ScreenHeightToCanvasHeight(float height);

enum class AnchorPresets {
    TopLeft,
    TopCenter,
    TopRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    BottomLeft,
    BottomCenter,
    BottomRight,
    BottomStretch,
    VertStretchLeft,
    VertStretchRight,
    VertStretchCenter,
    HorStretchTop,
    HorStretchMiddle,
    HorStretchBottom,
    StretchAll,
};

/// Sets the anchors alone. `BottomStretch` is the same as `HorStretchBottom`.
void SetAnchor(Node& source, AnchorPresets preset);

/// Waits until `check` holds, but no longer than `seconds` of real time.
Task<> WaitBool(std::function<bool()> check, float seconds);

/// Wraps a handler for a service that calls from any thread. The handler runs at once on the main thread, and from
/// another in the next frame.
template <class Handler>
auto GetMainThreadHandle(Handler handler) {
    return [handler = std::move(handler)](auto... arguments) {
        if (MainThread::IsCurrent()) {
            handler(arguments...);
        } else {
            MainThread::Post([handler, arguments...] { handler(arguments...); });
        }
    };
}

}  // namespace UtilQuill

}  // namespace Velloran
