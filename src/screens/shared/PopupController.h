#pragma once

#include <string>
#include <vector>

#include "app/ui/UIBaseController.h"
#include "engine/tween/Ease.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/controls/Button.h"

namespace Velloran {

/// What the popup animation moves: the group fades, and the window scales.
struct PopupWindow {
    Handle<CanvasGroup> Group;
    Handle<Node> Window;
};

/// Fills a panel's root with a scrim and, in the middle, an empty card of that size.
PopupWindow BuildPopupWindow(Node& root, Vec2 size);
/// The cross "Close" in the window's upper right corner.
Button& BuildPopupClose(const PopupWindow& popup);

struct PopupMotion {
    float ShowSeconds = 0.3f;
    Ease ShowEase = Ease::OutQuart;
    float HideSeconds = 0.3f;
    Ease HideEase = DefaultEase;
    /// The callback of `Hide` runs when the window has gone, instead of when it starts to go.
    bool CallbackAtEnd = false;
};

/// Base of the small dialogs: the window fades and grows in, goes the same way back, and the panel destroys itself. A
/// hide is dropped unless the popup `IsOpen`. Owned by the popup layer. Main thread only.
class PopupController : public UIBaseController {
public:
    Task<> Show(std::vector<Action> callbacks) override;
    Task<> Hide(Action callback) override;
    /// Hides without a callback.
    void Back() override { Hide(Action()); }

protected:
    explicit PopupController(PopupWindow popup, PopupMotion motion = {}) : _popup(std::move(popup)), _motion(motion) {}

    /// The show has finished and no hide has begun.
    bool IsOpen() const { return IsActiveAndEnabled() && _pageShowed && !_pageHiding; }
    /// One of the callbacks that `Show` was given; empty when there were fewer.
    Action ShowCallback(std::size_t index) const { return index < _callbacks.size() ? _callbacks[index] : nullptr; }

    /// When the window has appeared.
    virtual void OnShown() {}
    void OnDestroy() override;

private:
    PopupWindow _popup;
    PopupMotion _motion;
    std::vector<Action> _callbacks;
    bool _pageShowed = false;
    bool _pageHiding = false;
};

}  // namespace Velloran
