/*
 * Builds the frame of a dialog and runs its life: `Show` keeps the callbacks and animates the
 * window in, `Hide` animates it out and destroys the node. Two flags mark the ends of the stretch
 * in which a hide is accepted.
 */
#include "screens/shared/PopupController.h"

#include "app/ui/ScreenSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Widgets.h"

namespace Velloran {
namespace {

constexpr float HiddenScale = 0.7f;

}  // namespace

PopupWindow BuildPopupWindow(Node& root, Vec2 size) {
    Node& scrim = root.AddChild("Scrim");
    scrim.Add<SafeAreaController>(SafeAreaController::Options{.Reversal = true});
    Widgets::Fill(scrim, Theme::Scrim);
    Node& window = Widgets::Card(root.AddChild("Window").Place(Anchor::Center, size), Theme::RadiusLarge);
    return {root.Add<CanvasGroup>(), window};
}

Button& BuildPopupClose(const PopupWindow& popup) {
    Node& corner = popup.Window->AddChild("Close");
    corner.Place(Anchor::TopRight, Vec2(Theme::TouchTarget), Vec2(-Theme::GapSmall));
    return Widgets::IconButton(corner, "close", Theme::InkMuted);
}

Task<> PopupController::Show(std::vector<Action> callbacks) {
    if (GetNode().ActiveSelf()) {
        co_return;
    }
    _callbacks = std::move(callbacks);
    // The hidden state is set before activation, so the window doesn't appear at full size first.
    _popup.Group->SetAlpha(0);
    _popup.Window->SetScale(HiddenScale);
    GetNode().SetActive(true);
    Tweens::Fade(_popup.Group, 1, _motion.ShowSeconds);
    co_await Tweens::Scale(_popup.Window, 1, _motion.ShowSeconds).SetEase(_motion.ShowEase);
    // The popup may be destroyed during the wait; its members must then be left alone.
    if (!IsDestroyed()) {
        // Runs before the flag is set, so a `Hide` called from `OnShown` is dropped.
        OnShown();
        _pageShowed = true;
    }
}

Task<> PopupController::Hide(Action callback) {
    if (!IsOpen()) {
        co_return;
    }
    // Set before the callback runs, so a callback that hides this popup again has no effect.
    _pageHiding = true;
    if (!_motion.CallbackAtEnd) {
        Invoke(callback);
    }
    Tweens::Fade(_popup.Group, 0, _motion.HideSeconds);
    co_await Tweens::Scale(_popup.Window, HiddenScale, _motion.HideSeconds).SetEase(_motion.HideEase);
    if (_motion.CallbackAtEnd) {
        Invoke(callback);
    }
    GetNode().Destroy();
}

void PopupController::OnDestroy() {
    _callbacks.clear();
}

}  // namespace Velloran
