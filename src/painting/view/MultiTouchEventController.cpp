/*
 * Recognises holds, clicks, drags, swipes and pinches from the pointer events of at most two
 * fingers, and turns the mouse wheel into small pinches. _state says which gesture is under way,
 * _touches holds the tracked fingers, and _data is filled in before a listener receives it.
 * Pointer moves go through OnDrag to a drag step or a pinch step. Lifting one of two fingers falls
 * back to a drag, and lifting the last one decides between swipe, end of drag and click.
 */
#include "painting/view/MultiTouchEventController.h"

#include "engine/async/Waits.h"
#include "engine/core/Time.h"

namespace Velloran {
namespace {

constexpr double HoldSeconds = 0.033;
constexpr float SwipeDeltaThreshold = 5;
constexpr double SwipeReleaseTimeThreshold = 0.1;

constexpr float ZoomPerNotch = 1.25f;
/// The wheel's turn is spread over frames; this much of it is left after a second.
constexpr float WheelRemainderPerSecond = 1e-9f;
constexpr float LastWheelStep = 0.02f;
/// How far apart the wheel's imagined fingers start.
constexpr float WheelFingerDistance = 100;

}  // namespace

void MultiTouchEventController::ResetState() {
    // Fingers still down are forgotten, so their later moves and lifts find no entry and are
    // ignored.
    _touches.clear();
    _state = TouchState::Idle;
}

void MultiTouchEventController::OnPointerDown(const PointerEvent& event) {
    // A third finger is ignored for as long as it stays down.
    if (_touches.size() == 2 || Find(event.PointerId)) {
        return;
    }
    _touches.push_back({event.PointerId, event.Position, event.Position});
    _motion = {};
    _wheelNotchesLeft = 0;
    if (_touches.size() == 2) {
        // The pinch is measured from where the first finger is now, not from where it landed.
        _touches.front().StartPos = _touches.front().LastPos;
        return;
    }
    _data.PStart = event.Position;
    _holdCheck.Stop();
    _holdCheck = StartRoutine(CheckHold());
}

Task<> MultiTouchEventController::CheckHold() {
    co_await DelaySeconds(HoldSeconds);
    // A finger that has begun to drag within the delay gets no OnHold.
    if (_state == TouchState::Idle) {
        _state = TouchState::Hold;
        SendEvent(_listeners.OnHold);
    }
}

void MultiTouchEventController::OnBeginDrag(const PointerEvent& event) {
    if (TouchInfo* touch = Find(event.PointerId)) {
        // The way covered before the drag was recognised is left out, so the first step doesn't
        // jump.
        touch->StartPos = touch->LastPos = event.Position;
    }
}

void MultiTouchEventController::OnDrag(const PointerEvent& event) {
    TouchInfo* touch = Find(event.PointerId);
    if (!touch) {
        return;
    }
    // After a finger is lifted or a first one lands, one drag step has to pass before two fingers
    // count as a pinch.
    if (_touches.size() == 2 && _dragStepSeen) {
        PinchStep(*touch, event.Position);
    } else {
        DragStep(*touch, event);
    }
    // Updated last, because both kinds of step measure their change from the old position.
    touch->LastPos = event.Position;
}

void MultiTouchEventController::DragStep(const TouchInfo& touch, const PointerEvent& event) {
    _data.PStart = touch.StartPos;
    _data.PCurrent = event.Position;
    _data.PDelta = event.Position - touch.LastPos;
    if (std::exchange(_state, TouchState::Drag) != TouchState::Drag) {
        SendEvent(_listeners.OnBeginDrag);
    }
    SendEvent(_listeners.OnDrag);
    NoteMotion(event.Delta);
    _dragStepSeen = true;
}

void MultiTouchEventController::PinchStep(const TouchInfo& touch, Vec2 position) {
    const TouchInfo& other = Other(touch);
    _data.PStart = (other.StartPos + touch.StartPos) / 2.0f;
    _data.PCurrent = (other.LastPos + position) / 2.0f;
    // One finger moves per event, so the centre moves half as far. With fingers at 0 and 100,
    // moving the second to 120 takes the centre from 50 to 60 and gives a distance of 120, a
    // change of 20.
    _data.PDelta = (position - touch.LastPos) / 2.0f;
    _data.DStart = glm::distance(other.StartPos, touch.StartPos);
    _data.DCurrent = glm::distance(other.LastPos, position);
    _data.DDelta = _data.DCurrent - glm::distance(other.LastPos, touch.LastPos);
    const bool pinching = std::exchange(_state, TouchState::Pinch) == TouchState::Pinch;
    SendEvent(pinching ? _listeners.OnPinch : _listeners.OnBeginPinch);
    NoteMotion(_data.PDelta);
}

void MultiTouchEventController::NoteMotion(Vec2 delta) {
    _motion = {delta, Time::DeltaTime(), Time::GameTime(),
               _motion.Acceleration + glm::length(delta) - glm::length(_motion.Delta)};
}

void MultiTouchEventController::OnPointerUp(const PointerEvent& event) {
    // Cleared at each lift, so a click counts only if this lift turns out to end a tap.
    _clickDue = false;
    const TouchInfo* touch = Find(event.PointerId);
    if (!touch) {
        return;
    }
    if (_touches.size() == 2) {
        ReleaseOneOfTwo(*touch);
    } else {
        ReleaseLast(event.Position);
    }
    // Erased last, because touch points into this vector and the release steps still use it.
    std::erase_if(_touches, [&event](const TouchInfo& tracked) { return tracked.TouchId == event.PointerId; });
    _dragStepSeen = false;
}

void MultiTouchEventController::OnPointerClick(const PointerEvent&) {
    if (std::exchange(_clickDue, false)) {
        SendEvent(_listeners.OnClick);
    }
}

void MultiTouchEventController::ReleaseOneOfTwo(const TouchInfo& lifted) {
    TouchInfo& other = Other(lifted);
    other.StartPos = other.LastPos;
    if (_state == TouchState::Pinch) {
        _data.PStart = other.LastPos;
        _data.PDelta = {0, 0};
        SendEvent(_listeners.OnEndPinch);
        // The finger that stays goes on as a drag, without another OnBeginDrag.
        _state = TouchState::Drag;
    }
}

void MultiTouchEventController::ReleaseLast(Vec2 position) {
    _holdCheck.Stop();
    _data.PStart = position;
    const TouchState state = std::exchange(_state, TouchState::Idle);
    if (state == TouchState::Drag && IsSwipe()) {
        // For a swipe, PDelta is a speed: 12 in a frame of 0.016 seconds gives 750 a second.
        // OnSwipe stands in for both OnEndDrag and OnRelease.
        _data.PDelta = _motion.DeltaTime > 0 ? _motion.Delta / _motion.DeltaTime : Vec2(0);
        SendEvent(_listeners.OnSwipe);
        return;
    }
    // A tap shorter than the hold delay still gets its OnHold, so listeners see a hold before the
    // release.
    if (state == TouchState::Idle) {
        SendEvent(_listeners.OnHold);
    } else if (state == TouchState::Drag) {
        SendEvent(_listeners.OnEndDrag);
    }
    SendEvent(_listeners.OnRelease);
    _clickDue = state == TouchState::Idle || state == TouchState::Hold;
}

bool MultiTouchEventController::IsSwipe() const {
    // A finger that rests for 0.1 seconds or more before lifting doesn't swipe, however fast it
    // moved earlier.
    return _motion.Acceleration > 0 && glm::length(_motion.Delta) > SwipeDeltaThreshold &&
           Time::GameTime() - _motion.Time < SwipeReleaseTimeThreshold;
}

bool MultiTouchEventController::OnWheel(const WheelEvent& event) {
    // While a finger is down the wheel is consumed without effect.
    if (_touches.empty()) {
        _wheelPosition = event.Position;
        _wheelNotchesLeft += event.Notches.y;
    }
    return true;
}

void MultiTouchEventController::OnUpdate() {
    if (_wheelNotchesLeft == 0) {
        return;
    }
    // The share depends on the frame's length, so the pace is the same at any frame rate. At 60
    // frames a second about 0.29 of the rest goes each frame, and below 0.02 notches all of it,
    // which brings the rest to exactly zero and ends the work.
    const float share =
        std::abs(_wheelNotchesLeft) < LastWheelStep ? 1 : 1 - std::pow(WheelRemainderPerSecond, Time::DeltaTime());
    const float notches = _wheelNotchesLeft * share;
    _wheelNotchesLeft -= notches;
    // The ratios of successive frames multiply, so one notch spread over many frames still comes
    // to 1.25.
    const float distance = WheelFingerDistance * std::pow(ZoomPerNotch, notches);
    _data = {.PStart = _wheelPosition,
             .PCurrent = _wheelPosition,
             .DStart = WheelFingerDistance,
             .DCurrent = distance,
             .DDelta = distance - WheelFingerDistance};
    // Each frame is a complete pinch of its own. The closing OnRelease makes the scroll controller
    // end the drag that OnBeginPinch opened.
    SendEvent(_listeners.OnBeginPinch);
    SendEvent(_listeners.OnPinch);
    SendEvent(_listeners.OnEndPinch);
    SendEvent(_listeners.OnRelease);
}

MultiTouchEventController::TouchInfo* MultiTouchEventController::Find(int pointerId) {
    const auto found = std::ranges::find(_touches, pointerId, &TouchInfo::TouchId);
    // Points into _touches, so it is valid only until a touch is added or removed.
    return found == _touches.end() ? nullptr : &*found;
}

void MultiTouchEventController::SendEvent(const MultiTouchInitParams::Listener& listener) const {
    if (listener) {
        listener(_data);
    }
}

}  // namespace Velloran
