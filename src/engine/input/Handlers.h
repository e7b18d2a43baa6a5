#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace Velloran {

/// One finger, or the mouse with its left button. Positions are screen pixels with y upwards.
struct PointerEvent {
    int PointerId = 0;
    Vec2 Position{0, 0};
    /// The motion since this pointer's previous event.
    Vec2 Delta{0, 0};
    Vec2 PressPosition{0, 0};
    /// What the press landed on.
    WeakHandle<Node> PressRaycast;
};

struct WheelEvent {
    Vec2 Position{0, 0};
    /// In notches; positive y is away from the user, positive x to the right.
    Vec2 Notches{0, 0};
};

enum class EditKey { Backspace, Delete, Left, Right, Home, End, Enter, Copy, Cut, Paste, SelectAll };

// A component takes input by deriving from these. An event goes to the nearest node, from the one under the pointer
// upwards, that has an enabled handler of its kind, and there to every such handler.

class PressHandler {
public:
    virtual ~PressHandler() = default;
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Also when the press turns into a drag that another node takes.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// After `OnPointerUp`, when the pointer was not dragged and is still over the node.
    virtual void OnPointerClick(const PointerEvent&) {}
};

class DragHandler {
public:
    virtual ~DragHandler() = default;
    /// On the press, before it is known whether a drag follows.
    virtual void OnInitializePotentialDrag(const PointerEvent&) {}
    /// Once the pointer has passed the drag threshold; `OnDrag` follows at once.
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
};

class WheelHandler {
public:
    virtual ~WheelHandler() = default;
    /// False passes the event on upwards.
    virtual bool OnWheel(const WheelEvent&) = 0;
};

/// Gets the keyboard from `EventSystem::SetKeyboardFocus` until something else is pressed.
class KeyboardHandler {
public:
    virtual ~KeyboardHandler() = default;
    virtual void OnTextInput(const std::string& text) = 0;
    virtual void OnEditKey(EditKey key) = 0;
    virtual void OnKeyboardLost() = 0;
};

}  // namespace Velloran
