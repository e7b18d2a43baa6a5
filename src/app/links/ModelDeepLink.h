#pragma once

#include <string>

#include "app/Singleton.h"
#include "app/util/DebugLogger.h"

namespace Velloran {

/// Collects links from every source and, once the game is ready, takes the player where one points: a page, a category,
/// a picture or a web address. A link is the JSON object {"action", "detail"}. Main thread only.
class ModelDeepLink : public QMonoSingleton<ModelDeepLink> {
public:
    /// Makes an address such as "com.tintworks://open?type=page&id=daily" the pending link. Others are ignored.
    void ReceivedUrl(const std::string& url);

    /// The pending link, or nothing. The first call asks the plug-in, unless a link has come already.
    std::string GetDeepLinkJson();
    std::string GetAction();
    std::string GetDetail();

    /// Consumes the pending link. Only one link in a run is followed this way.
    void Handle();
    /// Waits for the ready signal. No link interrupts painting, and without `force` one is followed only in the first
    /// seconds after the app came to the foreground.
    Task<> GoDeepLink(std::string action, std::string detail, bool force);
    /// Follows a link given as JSON, with force.
    void DebugDeepLink(const std::string& json);

private:
    void OnCreate() override;

    void OnDeepLinkActivated(const std::string& url);
    void Received(const std::string& json);
    void GoDeepLinkByJson(const std::string& json);

    std::string _receivedJson;
    /// A link was received, or the plug-in asked.
    bool _isGet = false;
    /// `Handle` has followed a link.
    bool _isRun = false;
    DebugLogger _logger{"DeepLink"};
};

}  // namespace Velloran
