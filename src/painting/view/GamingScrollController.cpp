/*
 * Turns the recogniser's gestures into panning and zooming of the scroll view's content. Drags and
 * pinches share one forwarded drag, tracked by _dragging, and a pinch also scales the content
 * about the point between the fingers. Glides run as routines that disable the scroll view, which
 * keeps new drags and pinches from starting. ClearState has to come before each new glide, since
 * it stops the previous one and enables the scroll view again. TranslationEnded and ZoomChanged
 * tell listeners about the results.
 */
#include "painting/view/GamingScrollController.h"

#include "app/util/DebugLogger.h"
#include "engine/async/Waits.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"

namespace Velloran {
namespace {

constexpr double LongTouchSeconds = 0.7;
/// Fingers closer than this many pixels give no usable ratio.
constexpr float LeastFingerDistance = 1;
constexpr float CompletedScaleShare = 0.8f;
/// Coasting counts as over below this many units a second.
constexpr float RestingSpeed = 5;
constexpr float TranslateSeconds = 0.8f;

constexpr float ScaleTolerance = 0.001f;
constexpr float PositionTolerance = 0.01f;
constexpr float ReviseSmoothTime = 0.1f;
constexpr float ReviseMaxSpeed = 10000;
constexpr float ResetSmoothTime = 0.05f;
constexpr float ResetMaxScaleSpeed = 3000;
constexpr float ResetMaxSpeed = 90000;

}  // namespace

void GamingScrollController::OnCreate() {
    // The recogniser is a part of this view and ends with it.
    const auto to = [this](auto handler) { return std::bind_front(handler, this); };
    // OnEndDrag only announces the position. The recogniser sends OnRelease straight after it, and
    // that is what ends the forwarded drag.
    _parts.Gestures->InitCallbacks({.OnHold = to(&GamingScrollController::OnMultiTouchHold),
                                    .OnRelease = to(&GamingScrollController::OnMultiTouchRelease),
                                    .OnClick = to(&GamingScrollController::OnMultiTouchClick),
                                    .OnBeginDrag = to(&GamingScrollController::OnMultiTouchBeginDrag),
                                    .OnDrag = to(&GamingScrollController::OnMultiTouchDrag),
                                    .OnEndDrag = [this](const MultiTouchEventData&) { EndTranslation(); },
                                    .OnSwipe = to(&GamingScrollController::OnMultiTouchSwipe),
                                    .OnBeginPinch = to(&GamingScrollController::OnMultiTouchBeginPinch),
                                    .OnPinch = to(&GamingScrollController::OnMultiTouchPinch),
                                    .OnEndPinch = to(&GamingScrollController::OnMultiTouchEndPinch)});
}

void GamingScrollController::Init(float minZoomScale, float maxZoomScale, float defaultScale) {
    _minScale = minZoomScale;
    _maxScale = maxZoomScale;
    _scaleDefault = defaultScale;
    SetScale(defaultScale);
}

float GamingScrollController::GetNormalizedScale() const {
    return Clamp01((Scale() / _scaleDefault - _minScale) / (_maxScale / _scaleDefault - _minScale));
}

void GamingScrollController::OnUpdate() {
    UpdateContentSize();
    const Vec2 speed = glm::abs(_parts.Scroll->Velocity);
    // The flag is set by a swipe and cleared here, so each coast reports its end once and a
    // resting view reports nothing.
    if (_scrolling && std::max(speed.x, speed.y) < RestingSpeed) {
        _scrolling = false;
        EndTranslation();
    }
}

void GamingScrollController::OnMultiTouchHold(const MultiTouchEventData& data) {
    // A touch catches a coasting picture. Clearing the flag keeps OnUpdate from reporting the
    // sudden stop as the end of a coast.
    _scrolling = false;
    _parts.Scroll->StopMovement();
    _longTouchTriggered = false;
    _longTouchTimer.Stop();
    _longTouchTimer = StartRoutine(SendLongTouchEvent(data.PStart));
}

// The position is taken by value because the routine outlives the event data. The flag is set even
// for a touch outside the picture, so the click that follows the release is swallowed there too.
Task<> GamingScrollController::SendLongTouchEvent(Vec2 position) {
    co_await DelaySeconds(LongTouchSeconds);
    _longTouchTriggered = true;
    DebugLogger::Log("Send Long Touch !!!", "GamingScrollController");
    EmitInsidePicture(LongTouched, position);
}

void GamingScrollController::OnMultiTouchClick(const MultiTouchEventData& data) {
    Touched.Emit();
    if (!std::exchange(_longTouchTriggered, false)) {
        EmitInsidePicture(Clicked, data.PStart);
    }
}

void GamingScrollController::EmitInsidePicture(const Signal<Vec2>& signal, Vec2 position) const {
    const Rect picture = _parts.Picture->WorldRect();
    if (picture.Contains(position)) {
        // For a picture from (100, 50) with a size of 400 by 200, a touch at (200, 100) gives
        // (0.25, 0.25).
        signal.Emit((position - picture.Min()) / picture.Size());
    }
}

void GamingScrollController::OnMultiTouchBeginDrag(const MultiTouchEventData& data) {
    _longTouchTimer.Stop();
    // While a glide has the scroll view disabled, nothing starts and _dragging stays false, which
    // the pinch handlers also rely on.
    if (!_dragging && _parts.Scroll->Enabled()) {
        _dragging = true;
        _dragCursor = data.PCurrent;
        _parts.Scroll->OnBeginDrag({.Position = _dragCursor});
    }
}

void GamingScrollController::OnMultiTouchDrag(const MultiTouchEventData& data) {
    Touched.Emit();
    if (_dragging) {
        ForwardDrag(data.PDelta);
    } else {
        // A drag refused during a glide is tried again at each step, and begins from the finger's
        // current position once the scroll view is enabled.
        OnMultiTouchBeginDrag(data);
    }
}

void GamingScrollController::OnMultiTouchRelease(const MultiTouchEventData&) {
    _longTouchTimer.Stop();
    if (_dragging) {
        EndDrag();
        // Ending the drag may leave the scroll view with speed, and only a swipe should coast.
        // After a swipe the recogniser sends no OnRelease, so this doesn't cut the coast short.
        _parts.Scroll->StopMovement();
    }
}

void GamingScrollController::OnMultiTouchSwipe(const MultiTouchEventData&) {
    Touched.Emit();
    // Must be read before EndDrag clears _dragging; a swipe that never became a drag has nothing
    // to coast.
    _scrolling = _dragging;
    EndDrag();
}

void GamingScrollController::ForwardDrag(Vec2 delta) {
    _dragCursor += delta;
    _parts.Scroll->OnDrag({.Position = _dragCursor, .Delta = delta});
}

void GamingScrollController::EndDrag() {
    if (std::exchange(_dragging, false)) {
        _parts.Scroll->OnEndDrag({.Position = _dragCursor});
    }
}

void GamingScrollController::OnMultiTouchBeginPinch(const MultiTouchEventData& data) {
    OnMultiTouchBeginDrag(data);
    if (_dragging) {
        // A correction still running from the last pinch would work against the fingers.
        _reviseAction.Stop();
        _unclampedScale = Scale();
    }
}

void GamingScrollController::OnMultiTouchPinch(const MultiTouchEventData& data) {
    if (!_dragging) {
        OnMultiTouchBeginPinch(data);
        return;
    }
    Touched.Emit();
    // The distance before this step: 125 now with a change of 25 gives 100, and so a ratio of
    // 1.25.
    const float before = data.DCurrent - data.DDelta;
    const float ratio = std::min(before, data.DCurrent) >= LeastFingerDistance ? data.DCurrent / before : 1;
    // The picture still lies as it did before this step's motion.
    ZoomAbout(data.PCurrent - data.PDelta, ClampScale(ratio));
    ForwardDrag(data.PDelta);
    _lastPinchCenter = data.PCurrent;
}

void GamingScrollController::OnMultiTouchEndPinch(const MultiTouchEventData&) {
    // _dragging stays set, so a finger that remains down goes on panning without a new start.
    if (_dragging) {
        _parts.Scroll->StopMovement();
        _reviseAction = StartRoutine(ReviseScale());
    }
}

float GamingScrollController::ClampScale(float scaleDelta) {
    // The excess is remembered, so the fingers must undo it before the zoom moves again. At a
    // limit of 8, a ratio of 1.25 takes 8 to 10 while the zoom stays at 8, and a following 0.9
    // gives 9, which is still 8.
    _unclampedScale *= scaleDelta;
    return std::clamp(_unclampedScale, _minScale, _maxScale);
}

void GamingScrollController::SetScale(float scale) {
    Content().SetScale(scale);
    UpdateContentSize();
}

void GamingScrollController::ZoomAbout(Vec2 screenPoint, float scale) {
    // The point is noted in the picture's coordinates before scaling. Afterwards it lies elsewhere
    // on screen, and the content is moved by the difference, so the same spot stays under the
    // fingers.
    const Vec2 inPicture = _parts.Picture->ToLocal(screenPoint);
    SetScale(scale);
    _parts.Scroll->UpdateContentPos(screenPoint - _parts.Picture->ToWorld(inPicture));
    ZoomChanged.Emit();
}

/// Brings a zoom that lies beyond its limits back.
Task<> GamingScrollController::ReviseScale() {
    // Pinches are clamped already, so this has work to do when, for example, SetMaxZoomScale has
    // lowered the limit below the current zoom. Within the limits the loop doesn't run and nothing
    // is emitted.
    const float target = std::clamp(Scale(), _minScale, _maxScale);
    float speed = 0;
    while (Scale() != target) {
        const float next = SmoothDamp(Scale(), target, speed, ReviseSmoothTime, ReviseMaxSpeed, Time::DeltaTime());
        // The last bit is snapped, because the loop ends on exact equality.
        ZoomAbout(_lastPinchCenter, std::abs(next - target) > ScaleTolerance ? next : target);
        if (Scale() == target) {
            EndTranslation();
        }
        co_await NextFrame();
    }
}

void GamingScrollController::ResetScroll() {
    StartReset({0, 0}, _scaleDefault);
}

Task<> GamingScrollController::ResetForExit(bool completed) {
    StartReset({0, 0}, _scaleDefault * (completed ? CompletedScaleShare : 1));
    return _resetAction;
}

Vec2 GamingScrollController::Focus(Vec2 normalizedPosition, float normalizedZoomScale) {
    // Measured from the picture's centre: (0.75, 0.5) on a picture of 1000 by 800 is (250, 0).
    const Vec2 focus = (normalizedPosition - 0.5f) * _parts.Picture->Size();
    StartReset(focus, Lerp(_minScale, _maxScale, normalizedZoomScale));
    const Vec2 wayLeft = Centring(focus, Scale()) - Content().AnchoredPosition();
    return ContentPosition() + _parts.Scroll->GetNode().LocalToWorld().ApplyToVector(wayLeft);
}

void GamingScrollController::StartReset(Vec2 focus, float scale) {
    ClearState();
    _resetAction = StartRoutine(DoReset(focus, scale));
}

Task<> GamingScrollController::DoReset(Vec2 focus, float targetScale) {
    // If the routine is stopped midway, the closing lines don't run, and ClearState enables the
    // scroll view instead.
    _parts.Scroll->SetEnabled(false);
    const Vec2 targetPosition = Centring(focus, targetScale);
    float scaleSpeed = 0;
    Vec2 speed(0);
    while (true) {
        const float deltaTime = Time::DeltaTime();
        const float scale =
            SmoothDamp(Scale(), targetScale, scaleSpeed, ResetSmoothTime, ResetMaxScaleSpeed, deltaTime);
        const Vec2 position =
            SmoothDamp(Content().AnchoredPosition(), targetPosition, speed, ResetSmoothTime, ResetMaxSpeed, deltaTime);
        const bool arrived = std::abs(scale - targetScale) < ScaleTolerance &&
                             glm::distance(position, targetPosition) < PositionTolerance;
        // Position and zoom land exactly on their targets in the same frame, and only when both
        // are within tolerance.
        Content().SetAnchoredPosition(arrived ? targetPosition : position);
        SetScale(arrived ? targetScale : scale);
        ZoomChanged.Emit();
        if (arrived) {
            break;
        }
        co_await NextFrame();
    }
    EndTranslation();
    _parts.Scroll->SetEnabled(true);
}

void GamingScrollController::TranslateWithScale(Vec2 worldPosition, float scale) {
    ClearState();
    _parts.Scroll->SetEnabled(false);
    // These tweens bypass SetScale, so the content's size follows through OnUpdate, and
    // ZoomChanged isn't emitted. The scroll view stays disabled after they finish.
    Tweens::WorldPosition(Content(), worldPosition, TranslateSeconds).SetEase(Ease::InOutCubic);
    Tweens::Scale(Content(), scale, TranslateSeconds).SetEase(Ease::InOutCubic);
}

void GamingScrollController::ClearState() {
    _resetAction.Stop();
    _reviseAction.Stop();
    Tween::KillAllOf(Content());
    // A finger still down starts a new drag with its next step.
    EndDrag();
    _parts.Scroll->SetEnabled(true);
}

/// Lets a large picture be dragged until its edge is in the middle of the view, and a small one until its centre is at
/// the view's edge.
void GamingScrollController::UpdateContentSize() {
    const Vec2 view = _parts.Scroll->GetNode().Size();
    const Vec2 picture = _parts.Picture->Size() * _parts.Picture->Scale() * Scale();
    // In a view of 1000, a picture shown 4000 wide gets 5000, which leaves 2000 of travel each
    // way; one 400 wide gets 2000, which leaves 500. The division undoes the content's own scale,
    // which is applied on top of this size.
    Content().SetSizeDelta((glm::max(picture, view) + view) / Scale());
}

}  // namespace Velloran
