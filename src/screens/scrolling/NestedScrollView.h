#pragma once

#include <optional>

#include "engine/ui/lists/ScrollView.h"

namespace Velloran {

/// A scroll view that can drive a second one inside it, so that one drag, fling or turn of the wheel first takes this
/// view to its end and then scrolls the child, and the other way round on the way back. Moves that input asks for are
/// applied once, in the next per-frame step. Owned by its node; main thread only.
class NestedScrollView : public ScrollView {
public:
    using ScrollView::ScrollView;

    /// This view's drags are operated by its parent; set when that first ends one.
    bool IsOptDrag = false;
    /// A child ignores begin-drag and wheel events from the input system, and steps only when it is told to.
    bool IsChild = false;

    Handle<NestedScrollView> Child() const { return _child.Lock(); }
    void SetChild(const Handle<NestedScrollView>& child) { _child = child; }

    void OnInitializePotentialDrag(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    /// Starts a drag also on a child, and without passing it on.
    void OnBeginDragForce(const PointerEvent& event);
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    bool OnWheel(const WheelEvent& event) override;
    /// Takes the wheel also on a child.
    bool OnWheelForce(const WheelEvent& event) { return ScrollView::OnWheel(event); }

    void SetContentAnchoredPosition(Vec2 position) override;
    void SetVircualContentAnchoredPosition(Vec2 position);
    void SetChildContentAnchoredPosition(Vec2 position);

    /// Runs the per-frame step now, also on a child.
    void UpdateByParent();
    /// Moves the content by a way in screen pixels without breaking a drag, as zooming about a point must.
    void UpdateContentPos(Vec2 worldTranslation);

    /// The elastic curve of `UpdateContentPos`; its sign is opposite to `RubberDelta`'s.
    static float RubberDeltaEx(float overStretching, float viewSize);

protected:
    void OnDisable() override;
    Vec2 ScrollWithinBounds(Vec2 delta) override;

private:
    void OnLateUpdate() override;
    void ApplyTargetPosition();
    bool ChildTakesDrag(const NestedScrollView& child, float deltaY) const;
    void HandOffFling(NestedScrollView& child);
    Vec2 PulledTo(Vec2 pointer) const { return _contentStart + pointer - _pointerStart; }

    WeakHandle<NestedScrollView> _child;
    /// A child was present when the current drag began.
    bool _hasChild = false;
    /// Where the content would be if it had followed the whole drag; it tells the drag's direction.
    Vec2 _virtualContentPosition{0, 0};
    std::optional<Vec2> _targetContentPosition;
    Vec2 _previousPointer{0, 0};
    bool _releaseVelocityDue = false;
    bool _needCleanVelocity = false;
};

}  // namespace Velloran
