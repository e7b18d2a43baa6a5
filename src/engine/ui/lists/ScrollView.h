#pragma once

#include "engine/core/Signal.h"
#include "engine/input/Handlers.h"

namespace Velloran {

enum class MovementType { Unrestricted, Elastic, Clamped };

/// Moves a content node inside its own node, the viewport, by drag, inertia and wheel. It does not clip, and it needs
/// a raycast target on or inside its node. The steps of a drag and of a frame are open to subclasses.
class ScrollView : public Component, public DragHandler, public WheelHandler {
public:
    /// `content` is a direct child of the node. Content smaller than the viewport rests at the side of its pivot.
    explicit ScrollView(Handle<Node> content) : _content(std::move(content)) {}

    bool Horizontal = true;
    bool Vertical = true;
    MovementType Movement = MovementType::Elastic;
    /// Seconds in which overstretched content returns.
    float Elasticity = 0.1f;
    bool Inertia = true;
    /// The share of its speed that coasting content still has after a second.
    float DecelerationRate = 0.135f;
    /// Scales the way that a notch of the wheel goes; 0 leaves the wheel to whatever lies around this view.
    float ScrollSensitivity = 1;
    /// Lets an ordinary wheel move a view that only scrolls sideways.
    bool WheelTurnsSideways = false;

    /// Units a second.
    Vec2 Velocity{0, 0};
    /// With the normalized position, at the end of a frame in which the content moved or a size changed.
    Signal<Vec2> ValueChanged;

    Node& Content() const { return *_content; }
    bool Dragging() const { return _dragging; }
    void StopMovement();

    /// (0, 0) when the content's lower left corner shows and (1, 1) at its upper right; beyond that when overstretched.
    /// On an axis where the content fits, it rests at 0 horizontally and at 1 vertically.
    Vec2 NormalizedPosition() const;
    void SetVerticalNormalizedPosition(float position);

    void OnInitializePotentialDrag(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    bool OnWheel(const WheelEvent& event) override;

    /// How far content follows a pull of `overStretching` beyond its bounds.
    static float RubberDelta(float overStretching, float viewSize);

protected:
    void OnDisable() override;

    virtual void SetContentAnchoredPosition(Vec2 position);
    /// Moves the content as far along `delta` as its bounds allow, and gives the way that is left.
    virtual Vec2 ScrollWithinBounds(Vec2 delta);

    /// `position`, except on the axes that are switched off, where it is `current`.
    Vec2 OnEnabledAxes(Vec2 position, Vec2 current) const;
    /// What would bring the content back inside its bounds if it were at `position`.
    Vec2 OffsetAt(Vec2 position) const;
    Vec2 PointerInView(const PointerEvent& event) const { return GetNode().ToLocal(event.Position); }
    /// Where the content goes when a drag pulls it to `position`; `rubber` shapes the elastic overstretch.
    Vec2 Restrain(Vec2 position, float (*rubber)(float offset, float viewSize)) const;

    void StartDrag(const PointerEvent& event);
    void StepWheel(float deltaTime);
    /// Inertia and the elastic return.
    void Coast(float deltaTime);
    /// Blends the content's speed over the last `seconds` into `Velocity`.
    void MeasureVelocity(float seconds, float deltaTime);
    void ReportChange();

    Handle<Node> _content;
    bool _dragging = false;
    Vec2 _pointerStart{0, 0};
    Vec2 _contentStart{0, 0};

private:
    void OnLateUpdate() override;
    /// In the viewport's coordinates, and never smaller than the viewport.
    Rect ContentBounds() const;

    Vec2 _wheelWay{0, 0};
    Vec2 _reportedPosition{0, 0};
    Rect _reportedContent;
    Rect _reportedView;
};

}  // namespace Velloran
