#pragma once

#include <string>

#include "engine/scene/Scene.h"
#include "platform/EventValues.h"

namespace Velloran {

class TrackerThinking;

/// Feeds the attribution service, and passes on its answer about where the installation came from. Its node lasts for
/// the whole run. Main thread only.
class TrackerAppsFlyer : public Component {
public:
    void PreInit(const std::string& devKey, const std::string& appID, bool isDebug, TrackerThinking& trackerThinking);
    /// Starts the service.
    void InitByThinking(const std::string& customerUserID, const EventTexts& additionalData);
    /// Dropped unless the event channel includes this service.
    void SendEvent(const std::string& eventName, EventTexts eventValues);

    // The service's answers, moved to the main thread.

    void onConversionDataSuccess(const std::string& conversionData);
    void onConversionDataFail(const std::string& error);
    void onAppOpenAttribution(const std::string& attributionData);
    void onAppOpenAttributionFailure(const std::string& error);

private:
    void OnCreate() override { Scene::Instance().KeepAcrossScenes(GetNode()); }
    Task<> CopyToThinking(EventValues conversion);

    std::string _devKey;
    std::string _appID;
    bool _isDebug = false;
    TrackerThinking* _trackerThinking = nullptr;
};

}  // namespace Velloran
