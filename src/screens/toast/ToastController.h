#pragma once

#include <string>

#include "app/ui/UIBaseController.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace Velloran {

struct ComEventShowToast;

/// Shows a short message over everything else, as it is: translate it first.
void ShowToast(std::string message);

/// The banner that answers `ComEventShowToast`. A newer message takes the place of the one that shows. It is part of
/// the main scene. Main thread only.
class ToastController : public UIBaseController {
public:
    ToastController(Handle<CanvasGroup> banner, Handle<Text> text)
        : _banner(std::move(banner)), _text(std::move(text)) {}

private:
    void OnCreate() override;
    Task<> OnComEventShowToast(ComEventShowToast toast);
    void FitBanner();
    Tween FadeTo(float alpha);

    Handle<CanvasGroup> _banner;
    Handle<Text> _text;
    /// The number of the latest message.
    int _indexToast = 0;
};

void BuildToast(Node& root);

}  // namespace Velloran
