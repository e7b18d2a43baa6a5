#pragma once

#include <array>
#include <bitset>
#include <vector>

#include "app/ui/UIBaseController.h"
#include "engine/ui/Text.h"
#include "screens/settings/SettingControls.h"

namespace Velloran {

class CompSettingsPassword;
class ConfigModel;

/// The settings screen: three switches, the highlight style, the policy links and the version. It also hides the way
/// into debug mode: each of five invisible buttons, twelve taps on the version, and the access code. Owned by the popup
/// layer; it destroys itself when it closes. Main thread only.
class SettingController : public UIBaseController {
public:
    static constexpr int DebugToggleCount = 5;

    struct Parts {
        Handle<Button> Close;
        Handle<Button> Terms;
        Handle<Button> Privacy;
        Handle<SettingSwitchController> Vibration;
        Handle<SettingSwitchController> AutoSwitch;
        Handle<SettingSwitchController> FillAnimation;
        Handle<Node> OptionContainer;
        Handle<Text> VersionText;
        Handle<Button> Version;
        std::array<Handle<Button>, DebugToggleCount> DebugToggles;
        Handle<Node> PanelDebug;
        Handle<CompSettingsPassword> Password;
    };

    explicit SettingController(Parts parts) : _parts(std::move(parts)) {}

    /// Neither uses its callbacks. A hide is dropped while the page still slides in.
    Task<> Show(std::vector<Action> callbacks) override;
    Task<> Hide(Action callback) override;
    void Back() override;

private:
    void OnCreate() override;
    /// `name` is what the analytics call the switch.
    void BindSwitch(SettingSwitchController& control, const char* name, bool (ConfigModel::*get)() const,
                    void (ConfigModel::*set)(bool));
    void BuildHighlightOptions();
    void OnSwitchHighlight(int index);
    void OnClickVersion();
    void StartDebug();
    void DebugPanelShow();

    Parts _parts;
    std::vector<Handle<SettingOptionController>> _optionHighlights;
    std::bitset<DebugToggleCount> _debugToggles;
    int _debugSwitchTrigger = 0;
    bool _pageShowed = false;
    bool _pageHiding = false;
};

void BuildSettingPage(Node& root);
SettingOptionController& BuildSettingOption(Node& root);

}  // namespace Velloran
