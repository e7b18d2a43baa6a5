#pragma once

#include <vector>

#include "app/ui/UIBaseController.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"

namespace Velloran {

/// The chest that opens by itself and offers hints for a rewarded ad. Its first callback runs when it has appeared; its
/// second is the reward, and runs once the chest has faded out after an earned ad. It destroys itself when it has
/// hidden. Owned by the popup layer. Main thread only.
class TreasureChestController : public UIBaseController {
public:
    struct Parts {
        Handle<CanvasGroup> Panel;
        Handle<Image> Background;
        /// The chest's body and lid, in front of the gift.
        Handle<CanvasGroup> Chest;
        Handle<CanvasGroup> Inside;
        Handle<Node> Lid;
        /// The anchored positions through which the lid flies off.
        std::vector<Vec2> LidPath;
        Handle<Image> Gift;
        Handle<CanvasGroup> Bloom;
        /// The texts and the watch button.
        Handle<CanvasGroup> Offer;
        Handle<Button> Watch;
        /// Sweeps across the watch button.
        Handle<Node> Light;
        Handle<Button> Close;
        Handle<CanvasGroup> CloseLook;
    };

    /// The light rests this far to the left, out of sight, and sweeps as far to the right.
    static constexpr float LightReach = 310;

    explicit TreasureChestController(Parts parts) : _parts(std::move(parts)) {}

    Task<> Show(std::vector<Action> callbacks) override;
    /// Dropped until the offer has appeared. The callback runs at the end of the fade.
    Task<> Hide(Action callback) override;
    /// Does nothing until the opening has ended.
    void Back() override;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void StartAnimation();
    void StartIdleLoop();
    void ReleaseAnimation();
    Task<> OnClickWatchAD();

    Parts _parts;
    Tween _sequenceStart;
    Tween _sequenceLoop;
    Action _callbackSuccess;
    bool _pageShowed = false;
    bool _pageHiding = false;
    bool _allowClose = false;
    bool _adRunning = false;
};

void BuildTreasureChest(Node& root);

}  // namespace Velloran
