/*
 * Switches a tab's label and mark between their two looks, either tweened or at once.
 */
#include "screens/shared/TabLook.h"

#include "engine/tween/Tweens.h"

namespace Velloran {

void TabLook::Select(bool selected, float seconds) const {
    const Color ink = selected ? Selected : Normal;
    const float alpha = selected ? 1 : 0;
    // A tween left running would go on overwriting the values set below.
    Tween::KillAllOf(*Label);
    Tween::KillAllOf(*Mark);
    Label->SetBold(selected);
    if (seconds > 0) {
        Tweens::Tint(Label, ink, seconds);
        Tweens::Fade(Mark, alpha, seconds);
    } else {
        Label->SetColor(ink);
        Mark->SetAlpha(alpha);
    }
}

}  // namespace Velloran
