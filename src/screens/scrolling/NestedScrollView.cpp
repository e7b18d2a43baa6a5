/*
 * Lets a scroll view and another one nested in it move as one. The outer view receives the drags
 * and wheel turns and decides which of the two follows; the inner one ignores its own drags and is
 * driven through the Force methods. Dragging only records a target position, which the late update
 * applies. That update runs from the outer view to the inner one, and passes a fling on when one
 * of them reaches its end.
 */
#include "screens/scrolling/NestedScrollView.h"

#include "engine/core/Time.h"

namespace Velloran {
namespace {

constexpr float SameSquaredDistance = 1e-10f;
constexpr float UpwardDelta = 0.01f;
constexpr float DragEndMargin = 0.000001f;
constexpr float FlingEndMargin = 0.00001f;
/// The measured speed is the content's way over this share of the frame time, which makes flings carry further.
constexpr float VelocityTimeShare = 0.3f;

bool Differs(Vec2 a, Vec2 b) {
    // Compares squared lengths, so 1e-10 stands for a distance of 1e-5.
    return glm::dot(a - b, a - b) >= SameSquaredDistance;
}

}  // namespace

void NestedScrollView::OnInitializePotentialDrag(const PointerEvent&) {
    // A press stops a running fling at the next update, unless a drag clears the mark first.
    _needCleanVelocity = true;
}

void NestedScrollView::OnBeginDrag(const PointerEvent& event) {
    if (IsChild || !IsActiveAndEnabled()) {
        return;
    }
    const Handle<NestedScrollView> child = Child();
    // Settled once per drag. Later code tests the handle as well, since the child may have gone
    // meanwhile.
    _hasChild = static_cast<bool>(child);
    if (child) {
        child->OnBeginDragForce(event);
    }
    OnBeginDragForce(event);
    _previousPointer = _pointerStart;
}

void NestedScrollView::OnBeginDragForce(const PointerEvent& event) {
    if (IsActiveAndEnabled()) {
        StartDrag(event);
        _virtualContentPosition = _contentStart;
    }
}

// Moving up, the child follows once this view is at its end: with a delta of 5 and a position of
// 0.4 this view scrolls, at 0 the child does. Moving down, the child goes first until it is back
// at its start, position 1. A delta of zero counts as down.
bool NestedScrollView::ChildTakesDrag(const NestedScrollView& child, float deltaY) const {
    if (deltaY > UpwardDelta) {
        return NormalizedPosition().y <= DragEndMargin;
    }
    return deltaY < UpwardDelta && child.NormalizedPosition().y < 1 - DragEndMargin;
}

void NestedScrollView::OnDrag(const PointerEvent& event) {
    _needCleanVelocity = false;
    if (!_dragging) {
        return;
    }
    const Vec2 pointer = PointerInView(event);
    if (const Handle<NestedScrollView> child = Child(); _hasChild && child) {
        // The virtual position follows the pointer even while the child has the drag, so the
        // difference gives the direction since the last event. It must be read before the update
        // below.
        const Vec2 delta = PulledTo(pointer) - _virtualContentPosition;
        SetVircualContentAnchoredPosition(PulledTo(pointer));
        if (ChildTakesDrag(*child, delta.y)) {
            if (!child->_dragging) {
                child->OnBeginDragForce(event);
            }
            child->OnDrag(event);
            return;
        }
        // Taking the drag back starts it anew from this event; otherwise the content would jump by
        // the way the child has gone.
        if (std::exchange(child->_dragging, false)) {
            OnBeginDragForce(event);
        }
    }
    SetContentAnchoredPosition(Restrain(PulledTo(pointer), RubberDelta));
    _previousPointer = pointer;
}

void NestedScrollView::OnEndDrag(const PointerEvent& event) {
    if (IsOptDrag) {
        // The release counts as a last move. As _dragging is cleared below, this flag makes the
        // next update measure the speed once more instead of coasting.
        _releaseVelocityDue = true;
        OnDrag(event);
    }
    if (const Handle<NestedScrollView> child = Child(); _hasChild && child) {
        child->IsOptDrag = true;
        child->OnEndDrag(event);
    }
    _dragging = false;
}

bool NestedScrollView::OnWheel(const WheelEvent& event) {
    return !IsChild && OnWheelForce(event);
}

Vec2 NestedScrollView::ScrollWithinBounds(Vec2 delta) {
    const Handle<NestedScrollView> child = Child();
    if (!child) {
        return ScrollView::ScrollWithinBounds(delta);
    }
    child->Velocity = {0, 0};
    // What the first view returns goes to the second, in the same order as for drags: this view
    // first on the way up, the child first on the way down.
    return delta.y > 0 ? child->ScrollWithinBounds(ScrollView::ScrollWithinBounds(delta))
                       : ScrollView::ScrollWithinBounds(child->ScrollWithinBounds(delta));
}

void NestedScrollView::SetContentAnchoredPosition(Vec2 position) {
    position = OnEnabledAxes(position, _content->AnchoredPosition());
    if (Differs(position, _content->AnchoredPosition())) {
        _targetContentPosition = position;
    }
}

void NestedScrollView::SetVircualContentAnchoredPosition(Vec2 position) {
    position = OnEnabledAxes(position, _virtualContentPosition);
    if (Differs(position, _virtualContentPosition)) {
        _virtualContentPosition = position;
    }
}

void NestedScrollView::SetChildContentAnchoredPosition(Vec2 position) {
    if (const Handle<NestedScrollView> child = Child()) {
        child->_content->SetAnchoredPosition(OnEnabledAxes(position, child->_content->AnchoredPosition()));
    }
}

void NestedScrollView::ApplyTargetPosition() {
    if (const std::optional<Vec2> target = std::exchange(_targetContentPosition, std::nullopt)) {
        _content->SetAnchoredPosition(*target);
    }
}

void NestedScrollView::OnLateUpdate() {
    // The child is updated by its parent; running here too would move it twice in a frame.
    if (!IsChild) {
        UpdateByParent();
    }
}

void NestedScrollView::UpdateByParent() {
    const Handle<NestedScrollView> child = Child();
    if (const float deltaTime = Time::UnscaledDeltaTime(); deltaTime > 0) {
        ApplyTargetPosition();
        if (!_dragging && !_releaseVelocityDue) {
            StepWheel(deltaTime);
            Coast(deltaTime);
            // Coasting may have set a new target, which is applied in the same frame.
            ApplyTargetPosition();
        } else if (Inertia) {
            MeasureVelocity(deltaTime * VelocityTimeShare, deltaTime);
        }
        _releaseVelocityDue = false;
        // Comes after the measuring, so that a press also discards the speed just measured.
        if (std::exchange(_needCleanVelocity, false)) {
            StopMovement();
        }
        if (_hasChild && child && !_dragging) {
            HandOffFling(*child);
        }
    }
    ReportChange();
    if (child) {
        // Updated after the hand-off, so a child that has just received the speed moves on in this
        // frame.
        child->UpdateByParent();
    }
}

void NestedScrollView::HandOffFling(NestedScrollView& child) {
    const float childPosition = child.NormalizedPosition().y;
    if (Velocity.y > 0 && (NormalizedPosition().y <= FlingEndMargin || childPosition < 1 - FlingEndMargin)) {
        // The exchange leaves the giver at zero, so that the speed is not used twice: 900 here
        // becomes 0 here and 900 in the child.
        child.Velocity = std::exchange(Velocity, {0, 0});
    }
    if (child.Velocity.y < 0 && childPosition > 1 - FlingEndMargin) {
        Velocity = std::exchange(child.Velocity, {0, 0});
    }
}

void NestedScrollView::UpdateContentPos(Vec2 worldTranslation) {
    const Vec2 before = _content->AnchoredPosition();
    _content->SetWorldPosition(_content->WorldPosition() + worldTranslation);
    // The start of the drag moves along with the content, or the next drag event would undo the
    // shift.
    _contentStart += _content->AnchoredPosition() - before;
    if (_dragging) {
        // What was asked for earlier in this frame knows nothing of the move.
        _targetContentPosition.reset();
        SetContentAnchoredPosition(Restrain(
            PulledTo(_previousPointer), [](float offset, float viewSize) { return -RubberDeltaEx(offset, viewSize); }));
    }
}

// The result has the opposite sign of the stretch, which is why UpdateContentPos negates it. It
// grows ever more slowly: in a view of 1000 a stretch of 100 gives about 41, and one of 1000 about
// 301.
float NestedScrollView::RubberDeltaEx(float overStretching, float viewSize) {
    return (overStretching < 0 ? 1.0f : -1.0f) * viewSize *
           std::log10((std::abs(overStretching) + viewSize) / viewSize);
}

void NestedScrollView::OnDisable() {
    ScrollView::OnDisable();
    // A target left over from before would otherwise move the content when the view is enabled
    // again.
    _targetContentPosition.reset();
}

}  // namespace Velloran
