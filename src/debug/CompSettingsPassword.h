#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"

namespace Velloran {

/// Asks for the deployment's "debug_access_code". A wrong code leaves the prompt as it is, and a deployment whose code
/// is empty lets nobody in. Part of the settings screen. Main thread only.
class CompSettingsPassword : public Component {
public:
    CompSettingsPassword(Handle<InputField> input, Handle<Button> confirm, Handle<Button> close)
        : _input(std::move(input)), _confirm(std::move(confirm)), _close(std::move(close)) {}

    /// Runs when the right code is confirmed.
    Action Callback;

    void Show();
    void Hide() { GetNode().SetActive(false); }

private:
    void OnCreate() override;
    void OnClickConfirm();

    Handle<InputField> _input;
    Handle<Button> _confirm;
    Handle<Button> _close;
};

CompSettingsPassword& BuildPasswordPrompt(Node& root);

}  // namespace Velloran
