#pragma once

#include <functional>
#include <vector>

#include "engine/input/Handlers.h"

namespace Velloran {

/// What a gesture reports, in screen pixels.
struct MultiTouchEventData {
    /// Where the motion is measured from; for a hold, click, release or swipe, where it happened.
    Vec2 PStart{0, 0};
    /// The finger, or the centre of a pinch.
    Vec2 PCurrent{0, 0};
    /// The motion since the previous event; for a swipe, pixels a second.
    Vec2 PDelta{0, 0};
    // The distance between the fingers of a pinch.
    float DStart = 0;
    float DCurrent = 0;
    float DDelta = 0;
};

/// One listener for each kind of gesture; any may be empty.
struct MultiTouchInitParams {
    using Listener = std::function<void(const MultiTouchEventData&)>;

    Listener OnHold;
    Listener OnRelease;
    Listener OnClick;
    Listener OnBeginDrag;
    Listener OnDrag;
    Listener OnEndDrag;
    Listener OnSwipe;
    Listener OnBeginPinch;
    Listener OnPinch;
    Listener OnEndPinch;
};

/// Recognises the gestures of one or two fingers on its node. A turn of the mouse wheel becomes a run of small pinches
/// about the pointer. Main thread only.
class MultiTouchEventController : public Component, public PressHandler, public DragHandler, public WheelHandler {
public:
    void InitCallbacks(MultiTouchInitParams listeners) { _listeners = std::move(listeners); }
    /// Forgets the touches.
    void ResetState();

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    bool OnWheel(const WheelEvent& event) override;

private:
    enum class TouchState { Idle, Hold, Drag, Pinch };

    struct TouchInfo {
        int TouchId;
        Vec2 StartPos;
        Vec2 LastPos;
    };

    /// The last step of a motion, which tells a swipe from a drag that came to rest.
    struct Motion {
        Vec2 Delta{0, 0};
        float DeltaTime = 0;
        double Time = 0;
        /// Positive when the motion has sped up since the press.
        float Acceleration = 0;
    };

    void OnUpdate() override;
    Task<> CheckHold();
    void DragStep(const TouchInfo& touch, const PointerEvent& event);
    void PinchStep(const TouchInfo& touch, Vec2 position);
    void NoteMotion(Vec2 delta);
    void ReleaseOneOfTwo(const TouchInfo& lifted);
    void ReleaseLast(Vec2 position);
    bool IsSwipe() const;
    TouchInfo* Find(int pointerId);
    TouchInfo& Other(const TouchInfo& touch) { return _touches[&touch == _touches.data() ? 1 : 0]; }
    void SendEvent(const MultiTouchInitParams::Listener& listener) const;

    MultiTouchInitParams _listeners;
    /// At most two, in the order they came.
    std::vector<TouchInfo> _touches;
    TouchState _state = TouchState::Idle;
    Motion _motion;
    MultiTouchEventData _data;
    Task<> _holdCheck;
    /// Two touches count as a pinch only after a one-finger step has begun the drag.
    bool _dragStepSeen = false;
    /// The release was that of a tap; the click follows unless the touch was cancelled.
    bool _clickDue = false;
    Vec2 _wheelPosition{0, 0};
    float _wheelNotchesLeft = 0;
};

}  // namespace Velloran
