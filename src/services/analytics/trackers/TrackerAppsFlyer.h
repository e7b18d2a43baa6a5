#pragma once

#include <string>

#include "engine/scene/Scene.h"
#include "platform/EventValues.h"

namespace Velloran {

class TrackerThinking;

/// Feeds the attribution service.
class TrackerAppsFlyer : public Component {
public:
    // TODO: talk to the service.
    void PreInit(const std::string& /*devKey*/, const std::string& /*appID*/, bool /*isDebug*/,
                 TrackerThinking& /*thinking*/) {}
    void SendEvent(const std::string& /*eventName*/, const EventTexts& /*eventValues*/) {}

private:
    void OnCreate() override { Scene::Instance().KeepAcrossScenes(GetNode()); }
};

}  // namespace Velloran
