#pragma once

#include <functional>
#include <map>
#include <variant>
#include <vector>

#include "engine/core/Registry.h"
#include "engine/core/Signal.h"
#include "engine/input/Handlers.h"

namespace Velloran {

struct PointerInput {
    enum class Phase { Down, Move, Up, Cancel };

    Phase Kind = Phase::Move;
    int PointerId = 0;
    Vec2 Position{0, 0};
};

struct TextInput {
    std::string Text;
};

struct BackInput {};

/// What a window, or a test, reports of the player's hands.
using RawInput = std::variant<PointerInput, WheelEvent, TextInput, EditKey, BackInput>;

/// Turns raw input into presses, clicks and drags for the components of the scene. Lives in the registry. Main thread
/// only.
class EventSystem {
public:
    static constexpr int MousePointer = -1;
    /// Pixels that a pointer must travel from its press before it drags.
    static constexpr float DragThreshold = 10;

    static EventSystem& Instance() { return Registry::Get<EventSystem>(); }

    /// Gives the topmost node that takes input at a screen point, or null.
    std::function<Node*(Vec2 point)> Raycaster;

    /// Keeps the input for the next frame. The moves of one pointer within a frame count as one.
    void Queue(RawInput input);
    void Dispatch();
    /// Lifts every pointer without a click, as when the app goes to the background.
    void CancelPointers();

    /// `component` is a `KeyboardHandler`, or null.
    void SetKeyboardFocus(Component* component);
    /// Until `owner` is destroyed, the back key calls `onBack` and nothing else. The latest capture comes first.
    void CaptureBack(Component& owner, Action onBack);

private:
    struct Pointer {
        PointerEvent Event;
        Handle<Node> Pressed;
        Handle<Node> Dragged;
        bool Dragging = false;
    };

    struct BackCapture {
        WeakHandle<Component> Owner;
        Action OnBack;
    };

    void Take(const PointerInput& input);
    void Take(const WheelEvent& wheel);
    void Take(const TextInput& input);
    void Take(EditKey key);
    void Take(BackInput);
    void Press(const PointerInput& input);
    void Move(Pointer& pointer, Vec2 position);
    void Release(int pointerId, bool mayClick);
    Node* Raycast(Vec2 point) const;
    KeyboardHandler* Keyboard() const;

    std::vector<RawInput> _queue;
    std::map<int, Pointer> _pointers;
    WeakHandle<Component> _keyboardFocus;
    std::vector<BackCapture> _backCaptures;
};

}  // namespace Velloran
