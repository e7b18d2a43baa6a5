#pragma once

#include "debug/pages/DebugPage.h"

namespace Velloran {

/// The long debug page: the device's facts, the tools, and the test actions.
class SettingDebugController : public DebugPage {
private:
    void OnStart() override;
    void OnUpdate() override;

    // The page, from top to bottom.

    void AddDeviceFacts();
    void AddTools();
    void AddGeneralRows();
    void AddForYouRows();
    void AddMemoryRows();
    void AddFlagRows();
    void AddPluginRows();
    void AddAnalyticsRows();
    void AddAdRows();
    void AddHomeConfigurationRows();

    /// A live row that inverts a flag which lasts for the run.
    void AddSwitch(const std::string& label, bool& flag);
    void OnClickDeepLinkDebug();
    void SendTestEvents();

    Handle<Text> _textFrameRate;
    Handle<InputField> _inputDeepLink;
    int _sendAutoId = 0;
};

}  // namespace Velloran
