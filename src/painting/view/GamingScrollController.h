#pragma once

#include "engine/core/Signal.h"
#include "painting/view/MultiTouchEventController.h"
#include "screens/scrolling/NestedScrollView.h"

namespace Velloran {

/// Pans and zooms the picture. The zoom is the scale of the scroll view's content, and the scroll view moves only by
/// the drags that are forwarded from here. A normalized position runs from (0, 0) at the picture's bottom left to (1,
/// 1). Main thread only.
class GamingScrollController : public Component {
public:
    struct Parts {
        /// Its content is anchored at the centre.
        Handle<NestedScrollView> Scroll;
        /// In the middle of the content.
        Handle<Node> Picture;
        /// Placed so that pointers reach it and not the scroll view.
        Handle<MultiTouchEventController> Gestures;
    };

    explicit GamingScrollController(Parts parts) : _parts(std::move(parts)) {}

    // With the normalized position, for touches inside the picture.
    Signal<Vec2> Clicked;
    Signal<Vec2> LongTouched;
    Signal<> ZoomChanged;
    /// First on every click, drag step and swipe.
    Signal<> Touched;
    /// With the content's anchored position, when a drag, a coasting or a glide has ended.
    Signal<Vec2> TranslationEnded;

    /// Also sets the zoom to its default, without a signal.
    void Init(float minZoomScale, float maxZoomScale, float defaultScale);
    void SetMaxZoomScale(float scale) { _maxScale = scale; }

    float Scale() const { return Content().Scale().x; }
    /// From 0 at the smallest zoom to 1 at the largest.
    float GetNormalizedScale() const;
    Vec2 ContentPosition() const { return Content().WorldPosition(); }

    // These glide, and the player cannot pan or zoom meanwhile.

    /// To the picture's centre at the default zoom.
    void ResetScroll();
    /// The same, but a finished picture ends a little smaller.
    Task<> ResetForExit(bool completed);
    /// Gives the `ContentPosition` that would centre the point at the zoom reached by the glide's first step.
    Vec2 Focus(Vec2 normalizedPosition, float normalizedZoomScale);
    bool IsGliding() const { return !_resetAction.IsCompleted(); }

    /// Moves the content to a `ContentPosition` and a zoom, and holds it there until `ClearState` or a glide.
    void TranslateWithScale(Vec2 worldPosition, float scale);
    /// Stops what moves by itself, and hands the view back to the player.
    void ClearState();
    /// Forgets the touches.
    void ResetState() { _parts.Gestures->ResetState(); }

protected:
    void OnCreate() override;

private:
    void OnUpdate() override;

    void OnMultiTouchHold(const MultiTouchEventData& data);
    void OnMultiTouchClick(const MultiTouchEventData& data);
    void OnMultiTouchBeginDrag(const MultiTouchEventData& data);
    void OnMultiTouchDrag(const MultiTouchEventData& data);
    void OnMultiTouchRelease(const MultiTouchEventData& data);
    void OnMultiTouchSwipe(const MultiTouchEventData& data);
    void OnMultiTouchBeginPinch(const MultiTouchEventData& data);
    void OnMultiTouchPinch(const MultiTouchEventData& data);
    void OnMultiTouchEndPinch(const MultiTouchEventData& data);

    Task<> SendLongTouchEvent(Vec2 position);
    void EmitInsidePicture(const Signal<Vec2>& signal, Vec2 position) const;
    void ForwardDrag(Vec2 delta);
    void EndDrag();
    void EndTranslation() { TranslationEnded.Emit(Content().AnchoredPosition()); }

    /// Takes a pinch's ratio into account, and gives the zoom within its limits.
    float ClampScale(float scaleDelta);
    void SetScale(float scale);
    void ZoomAbout(Vec2 screenPoint, float scale);
    Task<> ReviseScale();
    void StartReset(Vec2 focus, float scale);
    Task<> DoReset(Vec2 focus, float targetScale);
    /// The content's anchored position that puts a point of the picture, in its local coordinates, in the middle.
    Vec2 Centring(Vec2 focus, float scale) const { return -focus * _parts.Picture->Scale() * scale; }
    void UpdateContentSize();
    Node& Content() const { return _parts.Scroll->Content(); }

    Parts _parts;
    float _minScale = 0.9f;
    float _maxScale = 8;
    float _scaleDefault = 1;
    /// Where the pinch would have taken the zoom without its limits.
    float _unclampedScale = 1;
    Vec2 _lastPinchCenter{0, 0};
    /// The pointer as the scroll view sees it. It follows motions, not positions, so that it does not jump between a
    /// finger and the centre of a pinch.
    Vec2 _dragCursor{0, 0};
    bool _dragging = false;
    /// Coasting after a swipe.
    bool _scrolling = false;
    bool _longTouchTriggered = false;
    Task<> _longTouchTimer;
    Task<> _reviseAction;
    Task<> _resetAction;
};

}  // namespace Velloran
