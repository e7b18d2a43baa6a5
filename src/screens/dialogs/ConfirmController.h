#pragma once

#include "screens/shared/PopupController.h"

namespace Velloran {

/// Asks before something that cannot be undone. Its one callback is that action, and runs as the dialog starts to go.
class ConfirmController : public PopupController {
public:
    ConfirmController(PopupWindow popup, Handle<Button> confirm, Handle<Button> close);

private:
    void OnCreate() override;
    void OnClickConfirm() { Hide(ShowCallback(0)); }

    Handle<Button> _buttonConfirm;
    Handle<Button> _buttonClose;
};

void BuildRestartConfirm(Node& root);
void BuildDeleteConfirm(Node& root);

}  // namespace Velloran
