/*
 * Turns drags and wheel turns into positions of the content node. A drag sets the position
 * directly in OnDrag, while the wheel only adds to a way that later frames work off. OnLateUpdate
 * then either moves the content by wheel and coasting or, during a drag, measures the speed with
 * which it will coast on release. The methods that move the content within limits rest on
 * OffsetAt, which gives the correction back into bounds. ReportChange closes the frame, and the
 * position it records is also the base of the next speed measurement.
 */
#include "engine/ui/lists/ScrollView.h"

#include "engine/core/Time.h"

namespace Velloran {
namespace {

constexpr float UnitsPerNotch = 200;
/// The wheel's way is spread over frames; this much of it is left after a second.
constexpr float WheelRemainderPerSecond = 1e-8f;
constexpr float RestingSpeed = 1;
constexpr float VelocityResponse = 10;
constexpr float RubberStiffness = 0.55f;
constexpr float Tolerance = 0.001f;
/// Content that returns elastically is put in place once it is this near.
constexpr float RestingOffset = 0.1f;

}  // namespace

void ScrollView::StopMovement() {
    Velocity = _wheelWay = {0, 0};
}

// Content that is too small is widened to the viewport's size, split by its pivot. Content 100
// high in a viewport of 300 with a vertical pivot of 1 gets all the missing 200 below it, and so
// counts as in place when it touches the top.
Rect ScrollView::ContentBounds() const {
    const Rect bounds = _content->LocalToParent().Apply(_content->LocalRect());
    const Vec2 lacking = glm::max(GetNode().Size() - bounds.Size(), 0.0f);
    return Rect::FromCorners(bounds.Min() - lacking * _content->Pivot(),
                             bounds.Max() + lacking * (1.0f - _content->Pivot()));
}

Vec2 ScrollView::NormalizedPosition() const {
    const Rect view = GetNode().LocalRect();
    const Rect content = ContentBounds();
    const Vec2 travel = content.Size() - view.Size();
    const Vec2 hidden = view.Min() - content.Min();
    return {travel.x > Tolerance ? hidden.x / travel.x : float(hidden.x > Tolerance),
            travel.y > Tolerance ? hidden.y / travel.y : float(hidden.y > -Tolerance)};
}

// With 400 units of travel, going from 1 to 0.25 raises the content by 0.75 * 400 = 300.
void ScrollView::SetVerticalNormalizedPosition(float position) {
    const float travel = ContentBounds().Height - GetNode().Height();
    _content->SetAnchoredY(_content->AnchoredPosition().y + (NormalizedPosition().y - position) * travel);
    StopMovement();
}

Vec2 ScrollView::OnEnabledAxes(Vec2 position, Vec2 current) const {
    return {Horizontal ? position.x : current.x, Vertical ? position.y : current.y};
}

Vec2 ScrollView::OffsetAt(Vec2 position) const {
    if (Movement == MovementType::Unrestricted) {
        return {0, 0};
    }
    const Rect view = GetNode().LocalRect();
    const Rect content = ContentBounds();
    const Vec2 move = position - _content->AnchoredPosition();
    // If the content's left edge would end up 50 units right of the viewport's, the first term
    // gives -50. The second does the same for the far edge.
    Vec2 offset = glm::min(view.Min() - content.Min() - move, 0.0f) + glm::max(view.Max() - content.Max() - move, 0.0f);
    // Rounding errors become an exact zero, which Coast needs to see that there is nothing to do.
    offset *= glm::step(Tolerance, glm::abs(offset));
    return OnEnabledAxes(offset, {0, 0});
}

// The result approaches the viewport's size without reaching it. A pull of 100 in a viewport of
// 300 moves the content by about 46.
float ScrollView::RubberDelta(float overStretching, float viewSize) {
    return std::copysign((1 - 1 / (std::abs(overStretching) * RubberStiffness / viewSize + 1)) * viewSize,
                         overStretching);
}

Vec2 ScrollView::Restrain(Vec2 position, float (*rubber)(float, float)) const {
    const Vec2 offset = OffsetAt(position);
    const Vec2 viewSize = GetNode().Size();
    // This puts the position on the bound; elastic movement then gives back part of the
    // overstretch below.
    position += offset;
    for (const int axis : {0, 1}) {
        if (Movement == MovementType::Elastic && offset[axis] != 0 && viewSize[axis] > 0) {
            position[axis] -= rubber(offset[axis], viewSize[axis]);
        }
    }
    return position;
}

void ScrollView::SetContentAnchoredPosition(Vec2 position) {
    _content->SetAnchoredPosition(OnEnabledAxes(position, _content->AnchoredPosition()));
}

void ScrollView::OnInitializePotentialDrag(const PointerEvent&) {
    StopMovement();
}

// OnDrag works from these two starting points and not from the last frame, so the damping of an
// overstretch does not add up over a drag.
void ScrollView::StartDrag(const PointerEvent& event) {
    _pointerStart = PointerInView(event);
    _contentStart = _content->AnchoredPosition();
    _wheelWay = {0, 0};
    _dragging = true;
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    if (IsActiveAndEnabled()) {
        StartDrag(event);
    }
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (_dragging) {
        SetContentAnchoredPosition(Restrain(_contentStart + PointerInView(event) - _pointerStart, RubberDelta));
    }
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    _dragging = false;
}

bool ScrollView::OnWheel(const WheelEvent& event) {
    // One notch up gives (-1, 0) here, and so a way of +200 along x at a sensitivity of 1.
    const Vec2 notches = WheelTurnsSideways ? Vec2(event.Notches.x - event.Notches.y, 0) : event.Notches;
    const Vec2 way = OnEnabledAxes(-notches * UnitsPerNotch * ScrollSensitivity, {0, 0});
    if (way == Vec2(0)) {
        return false;
    }
    // During a drag the wheel is still consumed, but moves nothing.
    if (!_dragging) {
        Velocity = {0, 0};
        _wheelWay += way;
    }
    return true;
}

Vec2 ScrollView::ScrollWithinBounds(Vec2 delta) {
    const Vec2 from = _content->AnchoredPosition();
    // The clamp keeps the move between nothing and `delta`, so overstretched content is not pulled
    // back here. With 30 units left, a delta of 80 moves 30 and returns 50.
    const Vec2 way = glm::clamp(delta + OffsetAt(from + delta), glm::min(delta, 0.0f), glm::max(delta, 0.0f));
    _content->SetAnchoredPosition(from + way);
    return delta - way;
}

void ScrollView::StepWheel(float deltaTime) {
    if (_wheelWay == Vec2(0)) {
        return;
    }
    // At 60 frames a second about 26% of the way goes in a frame. The last unit goes at once, as
    // the share alone would never finish.
    const Vec2 step =
        glm::length(_wheelWay) < 1 ? _wheelWay : _wheelWay * (1 - std::pow(WheelRemainderPerSecond, deltaTime));
    const bool blocked = ScrollWithinBounds(step) == step;
    _wheelWay = blocked ? Vec2(0) : _wheelWay - step;
}

void ScrollView::Coast(float deltaTime) {
    Vec2 position = _content->AnchoredPosition();
    const Vec2 offset = OffsetAt(position);
    if (offset == Vec2(0) && Velocity == Vec2(0)) {
        return;
    }
    for (const int axis : {0, 1}) {
        float& speed = Velocity[axis];
        if (Movement == MovementType::Elastic && offset[axis] != 0) {
            const float rest = position[axis] + offset[axis];
            // SmoothDamp works on the velocity itself, so content that coasts past a bound carries
            // its speed into the return.
            position[axis] = SmoothDamp(position[axis], rest, speed, Elasticity, Infinity, deltaTime);
            if (std::abs(position[axis] - rest) < RestingOffset) {
                position[axis] = rest;
                speed = 0;
            }
        } else {
            speed = Inertia ? speed * std::pow(DecelerationRate, deltaTime) : 0;
            position[axis] += std::abs(speed) < RestingSpeed ? 0 : speed * deltaTime;
        }
        if (std::abs(speed) < RestingSpeed) {
            speed = 0;
        }
    }
    SetContentAnchoredPosition(Movement == MovementType::Clamped ? position + OffsetAt(position) : position);
}

void ScrollView::MeasureVelocity(float seconds, float deltaTime) {
    // The reported position is still that of the previous frame, so this has to run before
    // ReportChange.
    const Vec2 measured = (_content->AnchoredPosition() - _reportedPosition) / seconds;
    Velocity = Lerp(Velocity, measured, Clamp01(VelocityResponse * deltaTime));
}

void ScrollView::ReportChange() {
    const Rect view = GetNode().LocalRect();
    const Rect content = ContentBounds();
    if (view != _reportedView || content != _reportedContent || _content->AnchoredPosition() != _reportedPosition) {
        _reportedView = view;
        _reportedContent = content;
        _reportedPosition = _content->AnchoredPosition();
        ValueChanged.Emit(NormalizedPosition());
    }
}

void ScrollView::OnLateUpdate() {
    if (const float deltaTime = Time::UnscaledDeltaTime(); deltaTime > 0) {
        if (!_dragging) {
            StepWheel(deltaTime);
            Coast(deltaTime);
        } else if (Inertia) {
            MeasureVelocity(deltaTime, deltaTime);
        }
    }
    ReportChange();
}

void ScrollView::OnDisable() {
    _dragging = false;
    StopMovement();
}

}  // namespace Velloran
