/*
 * The code prompt of the settings screen: the builder makes a popup and hands its masked field and
 * two buttons to the component, whose `OnCreate` connects them, with the confirm button and a
 * submit from the field taking the same path.
 */
#include "debug/CompSettingsPassword.h"

#include "engine/core/Deployment.h"
#include "engine/ui/Widgets.h"
#include "screens/shared/PopupController.h"

namespace Velloran {

void CompSettingsPassword::OnCreate() {
    _confirm->Clicked.Connect(this, &CompSettingsPassword::OnClickConfirm);
    _input->Submitted.Connect(this, &CompSettingsPassword::OnClickConfirm);
    _close->Clicked.Connect(this, &CompSettingsPassword::Hide);
}

void CompSettingsPassword::Show() {
    GetNode().SetActive(true);
    _input->Focus();
}

void CompSettingsPassword::OnClickConfirm() {
    const std::string code = Deployment::Instance().Text("debug_access_code");
    // Without a `Callback` even the right code is handled like a wrong one, so the prompt stays
    // open and does not close with nothing done.
    if (Callback && !code.empty() && _input->GetText() == code) {
        // Runs before the hide, so the callback still finds the prompt showing.
        Callback();
        Hide();
    } else {
        // The field keeps the typing, so that it can be mended at once.
        _input->Focus();
    }
}

CompSettingsPassword& BuildPasswordPrompt(Node& root) {
    constexpr float margin = 48;
    const PopupWindow popup = BuildPopupWindow(root, {560, 392});
    Node& window = *popup.Window;
    Widgets::Label(window.AddChild("Title").DockTop(104, {.Top = Theme::GapSmall}), "Access code", Theme::Title);
    auto& input = window.AddChild("Code").DockTop(Theme::TouchTarget, {margin, 128, margin}).Add<InputField>();
    input.SetSecret(true);
    Node& confirm = window.AddChild("Confirm").DockBottom(Theme::ButtonSize.y, Insets::All(margin));
    return root.Add<CompSettingsPassword>(input, Widgets::PrimaryButton(confirm, "Confirm"), BuildPopupClose(popup));
}

}  // namespace Velloran
