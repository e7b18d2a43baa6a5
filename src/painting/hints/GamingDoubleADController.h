#pragma once

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"

namespace Velloran {

/// The offer of two hints for a rewarded ad. Its node is laid out where it shows, and hides at an anchored x of 0.
/// Main thread only.
class GamingDoubleADController : public Component {
public:
    static constexpr auto Placement = "hint_popped";

    struct Parts {
        Handle<CanvasGroup> Group;
        /// Its node pulses.
        Handle<Button> Tap;
        Handle<Image> Countdown;
    };

    explicit GamingDoubleADController(Parts parts) : _parts(std::move(parts)) {}

    /// The player tapped the offer; the countdown goes on.
    Signal<> Triggered;

    /// Slides in for so many seconds, unless it is running or no ad is ready.
    void Show(int seconds);
    /// Hides at once.
    void Release();
    bool Running() const { return !_showing.IsCompleted(); }

protected:
    void OnCreate() override;

private:
    Task<> ShowAndCountDown(float seconds);
    void StopTakingTaps();
    void Withdraw();

    Parts _parts;
    float _targetPosX = 0;
    Task<> _showing;
};

}  // namespace Velloran
