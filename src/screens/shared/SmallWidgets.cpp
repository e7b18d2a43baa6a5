/*
 * Small node components that size, place, animate or wire up the node they sit on. The sizing ones
 * compute from the canvas width, the node's own size or the safe area, most of them once at start.
 * `SafeTopHeightSub` also recomputes on each safe-area event, from a height it captured at
 * creation. The animated ones add up frame time and derive the current frame or position from the
 * total.
 */
#include "screens/shared/SmallWidgets.h"

#include "app/MainBus.h"
#include "app/state/AppModel.h"
#include "app/ui/UIEvents.h"
#include "engine/core/Time.h"
#include "engine/ui/controls/Button.h"

namespace Velloran {

void DragEventTransfer::OnBeginDrag(const PointerEvent& event) {
    // Only the begin call is filtered. Later drag and end calls reach the targets even when the
    // begin was held back.
    if (std::abs(HorizontalFirst ? event.Delta.x : event.Delta.y) < DeltaTrigger) {
        Forward(&DragHandler::OnBeginDrag, event);
    }
}

void DragEventTransfer::Forward(void (DragHandler::*handler)(const PointerEvent&), const PointerEvent& event) const {
    for (const WeakHandle<Component>& weak : _targets) {
        // Targets are held weakly, so one that has been destroyed is skipped.
        if (const Handle<Component> target = weak.Lock()) {
            (dynamic_cast<DragHandler&>(*target).*handler)(event);
        }
    }
}

void UniformScaleController::OnStart() {
    constexpr float liftShare = 0.7f;
    constexpr float baseLift = 150;
    Node& node = GetNode();
    const float height = _heightAddition + node.Width() / (_base.x / _base.y);
    // With a base of 100 x 200, an addition of 10 and a width of 150, the height is 10 + 300 = 310
    // and the lift (310 - 200 - 10) * 0.7 + 150 = 220.
    node.SetSizeDelta({0, height}).SetAnchoredY((height - _base.y - _heightAddition) * liftShare + baseLift);
}

void SafeTopHeightSub::OnCreate() {
    MainBus::Event<ComEventSafeAreaChanged>().Connect(this, [this](const auto&) { ApplySafeArea(); });
    // Must be read before the first `ApplySafeArea`, which changes the height. Each later call
    // starts from this value, so repeated events do not add up.
    _heightSource = GetNode().Height();
    ApplySafeArea();
}

void SafeTopHeightSub::ApplySafeArea() {
    constexpr float insetShare = 0.8f;
    const float topOffset = MainBus::Get<AppModel>().SafeOffset.Max().y;
    GetNode().SetSizeDelta({GetNode().SizeDelta().x, topOffset * insetShare + _heightSource});
}

void ShowUIButton::OnCreate() {
    if (Button* button = GetNode().Get<Button>()) {
        button->Clicked.Connect(this, &ShowUIButton::OnClick);
    }
}

void ShowUIButton::OnClick() {
    MainBus::SendEvent(ComEventShowUI{_pageToShow});
}

void CompGif::OnUpdate() {
    if (_frames.empty()) {
        return;
    }
    _time += Time::DeltaTime();
    if (_image) {
        const std::size_t period = 2 * _frames.size();
        const std::size_t step = static_cast<std::size_t>(_time * Fps) % period;
        // Folds the second half of the period back: 3 frames give 0, 1, 2, 2, 1, 0, so both end
        // frames show for two steps.
        _image->SetSprite(_frames[std::min(step, period - 1 - step)]);
    }
}

void ImageWidthFitter::SetImageWidth() {
    const float width = UtilQuill::Canvas()->SizeDelta().x;
    UtilQuill::SetAnchor(GetNode().SetSizeDelta({width, width / SourceSize.x * SourceSize.y}), Preset);
}

void MarigoldUniformScale::OnStart() {
    Node& node = GetNode();
    const float width = UtilQuill::Canvas()->Width();
    node.SetSizeDelta({width, node.Height() * width / node.Width()})
        .SetAnchoredPosition({0, std::abs(MainBus::Get<AppModel>().SafeOffset.Height)});
}

void JumpAnimationController::OnUpdate() {
    constexpr float radiansPerSecond = 10;
    constexpr float reach = 5;
    _timer += Time::DeltaTime();
    // One bob takes 2π / 10, about 0.63 seconds, and reaches 5 units to either side of the
    // position found at creation.
    GetNode().SetAnchoredY(std::sin(_timer * radiansPerSecond) * reach + _defaultPosY);
}

}  // namespace Velloran
