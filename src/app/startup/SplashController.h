#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/controls/Button.h"

namespace Velloran {

/// The first thing on the screen. It loads the main scene and begins start-up, covers both until the game is ready, and
/// offers a retry for as long as the launch fails. It destroys itself at the end.
class SplashController : public Component {
public:
    struct Parts {
        Handle<CanvasGroup> Whole;
        Handle<CanvasGroup> Loading;
        /// Inside `Loading`.
        Handle<CanvasGroup> Pulse;
        Handle<CanvasGroup> Failed;
        /// Slides to y = 0 as the splash goes.
        Handle<Node> Background;
        Handle<Button> Retry;
    };

    explicit SplashController(Parts parts) : _parts(std::move(parts)) {}

    /// Null once the splash is gone.
    static SplashController* Instance();

    Task<> HideSplash();
    Task<> ShowFailed(Action retryAction);

private:
    void OnCreate() override;
    void ArmLoading();
    Task<> ShowLoading();
    void OnClickRetry();

    Parts _parts;
    Task<> _loading;
    Tween _loadingSequence;
    Action _retryAction;
};

/// Builds the splash on a root node, which starts the game.
void BuildSplash(Node& root);

}  // namespace Velloran
