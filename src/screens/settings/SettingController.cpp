/*
 * Fills the settings page from `ConfigModel` and carries taps back: the switch and highlight
 * handlers write the model first, then update the controls, then tell the analytics. A switch tap
 * asks the model again, so no copy of a setting is kept here. Taps on the version and the debug
 * toggles add up for the life of the page, and the one that opens the password prompt must be on
 * the version.
 */
#include "screens/settings/SettingController.h"

#include "app/MainBus.h"
#include "app/state/AppModel.h"
#include "app/state/ConfigModel.h"
#include "debug/CompSettingsPassword.h"
#include "engine/core/Application.h"
#include "engine/core/Device.h"
#include "screens/navigation/NavigationCommands.h"
#include "screens/shared/PageSlide.h"
#include "services/analytics/EventTracker.h"

namespace Velloran {
namespace {

constexpr int VersionTapsToUnlock = 12;

ConfigModel& Config() {
    return MainBus::Get<ConfigModel>();
}

}  // namespace

void SettingController::OnCreate() {
    UIBaseController::OnCreate();
    DebugPanelShow();
    _parts.VersionText->SetText("v" + Application::Instance().Version);
    _parts.Version->Clicked.Connect(this, &SettingController::OnClickVersion);
    _parts.Close->Clicked.Connect(this, &SettingController::Back);
    _parts.Terms->Clicked.Connect(this, [] { Shell::Instance().OpenUrl(AppModel::TeamsUrl()); });
    _parts.Privacy->Clicked.Connect(this, [] { Shell::Instance().OpenUrl(AppModel::PrivacyUrl()); });
    // The index is captured by value, so each handler sets its own bit; a second tap on the same
    // toggle changes nothing.
    for (int index = 0; index < DebugToggleCount; ++index) {
        _parts.DebugToggles[index]->Clicked.Connect(this, [this, index] { _debugToggles.set(index); });
    }
    BindSwitch(*_parts.Vibration, "Vibration", &ConfigModel::SettingVibrate, &ConfigModel::SetSettingVibrate);
    BindSwitch(*_parts.AutoSwitch, "AutoSwitch", &ConfigModel::SettingAutoSwitchColor,
               &ConfigModel::SetSettingAutoSwitchColor);
    BindSwitch(*_parts.FillAnimation, "FillAnimation", &ConfigModel::SettingPaintAnimation,
               &ConfigModel::SetSettingPaintAnimation);
    BuildHighlightOptions();
    EventTracker::ShowSettingPage();
    _parts.Password->Hide();
}

// `get` and `set` must belong to the same setting. The handler keeps the pointer `name`, not the
// text, so the string must outlive it, as a literal does.
void SettingController::BindSwitch(SettingSwitchController& control, const char* name, bool (ConfigModel::*get)() const,
                                   void (ConfigModel::*set)(bool)) {
    control.SetSwitchStatus((Config().*get)());
    control.GetButton().Clicked.Connect(&control, [&control, name, get, set] {
        const bool isOn = !(Config().*get)();
        (Config().*set)(isOn);
        control.SetSwitchStatus(isOn);
        EventTracker::ModifySetting(name, isOn);
    });
}

void SettingController::BuildHighlightOptions() {
    for (const TexturePtr& texture : Config().TextureHighlights) {
        const auto index = static_cast<int>(_optionHighlights.size());
        auto& option = BuildSettingOption(_parts.OptionContainer->AddChild("Option" + std::to_string(index)));
        option.Init(index, texture, std::bind_front(&SettingController::OnSwitchHighlight, this));
        _optionHighlights.emplace_back(option);
    }
    // Takes the same way as a tap, once the options exist to be marked. Opening the page thus
    // writes the style back and reports it: a stored 2 is reported as 3.
    OnSwitchHighlight(Config().SettingHighlightStyle());
}

void SettingController::OnSwitchHighlight(int index) {
    Config().SetSettingHighlightStyle(index);
    for (int option = 0; option < std::ssize(_optionHighlights); ++option) {
        _optionHighlights[option]->SetSelected(option == index);
    }
    EventTracker::ShowHighlightSetting(index + 1);
}

void SettingController::OnClickVersion() {
    // The count rises even while toggles are missing: with four of the five set, the twelfth tap
    // does nothing, but once the fifth is set, the thirteenth opens the prompt.
    if (++_debugSwitchTrigger >= VersionTapsToUnlock && _debugToggles.all()) {
        _parts.Password->Callback = [this] { StartDebug(); };
        _parts.Password->Show();
    }
}

void SettingController::StartDebug() {
    _parts.PanelDebug->SetActive(true);
    AppModel::SetDebugModel(true);
}

void SettingController::DebugPanelShow() {
    _parts.PanelDebug->SetActive(AppModel::DebugMode());
}

Task<> SettingController::Show(std::vector<Action> /*callbacks*/) {
    if (GetNode().ActiveSelf()) {
        co_return;
    }
    co_await PageSlide::In(GetNode());
    DebugPanelShow();
    _pageShowed = true;
}

Task<> SettingController::Hide(Action /*callback*/) {
    if (!GetNode().ActiveSelf() || _pageHiding || !_pageShowed) {
        co_return;
    }
    // Set before the wait, so that a second call during the slide returns above instead of
    // destroying the node again.
    _pageHiding = true;
    co_await PageSlide::Out(GetNode());
    GetNode().Destroy();
}

void SettingController::Back() {
    MainBus::SendCommand<CommandHideSetting>();
}

}  // namespace Velloran
