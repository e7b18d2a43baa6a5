/*
 * Emits Clicked for taps and scales the face while it is held; a press and a click check
 * TakesTaps, but a release does not, so a button switched off while held still grows back.
 */
#include "engine/ui/controls/Button.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"

namespace Velloran {
namespace {

constexpr float PressedScale = 0.95f;
constexpr float PressSeconds = 0.08f;
constexpr float ReleaseSeconds = 0.14f;

}  // namespace

void Button::OnPointerDown(const PointerEvent&) {
    if (TakesTaps()) {
        ScaleFace(PressedScale, PressSeconds);
    }
}

void Button::OnPointerUp(const PointerEvent&) {
    ScaleFace(1, ReleaseSeconds);
}

void Button::OnPointerClick(const PointerEvent&) {
    if (TakesTaps()) {
        Clicked.Emit();
    }
}

void Button::OnDisable() {
    // The tween must end first, or it could go on changing the scale that is reset here.
    _feedback.Kill();
    if (_face) {
        _face->SetScale(1);
    }
}

bool Button::TakesTaps() const {
    return Interactable && CanvasGroup::AllowsInteraction(GetNode());
}

void Button::ScaleFace(float scale, float seconds) {
    // A quick release may come before the press has run its 0.08 seconds, and two tweens must not
    // drive one scale.
    _feedback.Kill();
    if (_face) {
        _feedback = Tweens::Scale(_face, scale, seconds);
    }
}

}  // namespace Velloran
