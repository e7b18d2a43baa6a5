#pragma once

#include <string>

#include "app/Singleton.h"

namespace Velloran {

/// Collects the link that the app was opened with and, once the game is ready, follows it.
class ModelDeepLink : public QMonoSingleton<ModelDeepLink> {
public:
    // TODO: collect and follow links.
    void ReceivedUrl(const std::string& /*url*/) {}
    std::string GetDeepLinkJson() { return {}; }
    std::string GetAction() { return {}; }
    std::string GetDetail() { return {}; }
    void Handle() {}
    Task<> GoDeepLink(const std::string& /*action*/, const std::string& /*detail*/, bool /*force*/) { return {}; }
    void DebugDeepLink(const std::string& /*json*/) {}
};

}  // namespace Velloran
