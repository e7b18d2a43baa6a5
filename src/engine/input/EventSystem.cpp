/*
 * Gathers raw input until Dispatch, then turns it into calls on the components under a pointer or
 * holding the keyboard. A press picks the nodes that receive its press and drag events, and its
 * later moves and release go to these, wherever the pointer has gone. The state of a pointer lives
 * in _pointers from press to release. Handlers may change the scene or call back in here, which is
 * why several steps copy or detach data before calling them.
 */
#include "engine/input/EventSystem.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace Velloran {
namespace {

// Handler classes do not derive from Component, so the cast goes across to another base of the
// same object. Null for an empty handle, an inactive component or one without this handler.
template <class Handler>
Handler* AsEnabled(const Handle<Component>& component) {
    return component && component->IsActiveAndEnabled() ? dynamic_cast<Handler*>(component.Get()) : nullptr;
}

// Searched separately for each kind of handler, so a press on a button inside a scrolling list can
// give the press to the button and the drag to the list.
template <class Handler>
Node* NearestWith(Node* node) {
    while (node && std::ranges::none_of(node->Components(), AsEnabled<Handler>)) {
        node = node->Parent();
    }
    return node;
}

template <class Handler>
void Send(const Handle<Node>& node, void (Handler::*hook)(const PointerEvent&), const PointerEvent& event) {
    if (!node) {
        return;
    }
    // A copy, since a hook may add or remove components. Each is tested just before its turn, so
    // one disabled by an earlier hook is skipped.
    for (const Handle<Component>& component : std::vector(node->Components())) {
        if (Handler* handler = AsEnabled<Handler>(component)) {
            Log::Guard([&] { (handler->*hook)(event); });
        }
    }
}

}  // namespace

void EventSystem::Queue(RawInput input) {
    const auto* pointer = std::get_if<PointerInput>(&input);
    if (pointer && pointer->Kind == PointerInput::Phase::Move) {
        // Looks back only through the unbroken run of moves at the end, so a move never slips
        // ahead of a press or release. With moves of pointers 1, 2 and 1 again, the first entry
        // takes the last position and two entries remain.
        for (auto queued = _queue.rbegin(); queued != _queue.rend(); ++queued) {
            auto* earlier = std::get_if<PointerInput>(&*queued);
            if (!earlier || earlier->Kind != PointerInput::Phase::Move) {
                break;
            }
            if (earlier->PointerId == pointer->PointerId) {
                earlier->Position = pointer->Position;
                return;
            }
        }
    }
    _queue.push_back(std::move(input));
}

void EventSystem::Dispatch() {
    // Empties the queue before any handler runs, so input queued by a handler waits for the next
    // Dispatch and does not disturb this loop.
    for (const RawInput& input : std::exchange(_queue, {})) {
        Log::Guard([&] { std::visit([this](const auto& kind) { Take(kind); }, input); });
    }
}

void EventSystem::CancelPointers() {
    _queue.clear();
    // Starts from begin() each time because Release removes the entry.
    while (!_pointers.empty()) {
        Release(_pointers.begin()->first, false);
    }
}

void EventSystem::Take(const PointerInput& input) {
    using Phase = PointerInput::Phase;
    if (input.Kind == Phase::Down) {
        Press(input);
    } else if (const auto found = _pointers.find(input.PointerId); found != _pointers.end()) {
        // An Up carries a final position, which may still start a drag; a Cancel ends at the last
        // known one. Pointers without a press are ignored, so hovering sends nothing.
        if (input.Kind != Phase::Cancel) {
            Move(found->second, input.Position);
        }
        if (input.Kind != Phase::Move) {
            Release(input.PointerId, input.Kind == Phase::Up);
        }
    }
}

void EventSystem::Press(const PointerInput& input) {
    // A second press without a release in between ends the first one without a click.
    Release(input.PointerId, false);
    Node* hit = Raycast(input.Position);
    // Comes before the press handlers, so that a focus set in OnPointerDown is not taken away
    // again.
    if (const auto focus = _keyboardFocus.Lock(); focus && !(hit && hit->IsInside(focus->GetNode()))) {
        SetKeyboardFocus(nullptr);
    }
    const Pointer& pointer = _pointers[input.PointerId] = {
        .Event = {.PointerId = input.PointerId,
                  .Position = input.Position,
                  .PressPosition = input.Position,
                  .PressRaycast = hit},
        .Pressed = NearestWith<PressHandler>(hit),
        .Dragged = NearestWith<DragHandler>(hit),
    };
    Send(pointer.Pressed, &PressHandler::OnPointerDown, pointer.Event);
    Send(pointer.Dragged, &DragHandler::OnInitializePotentialDrag, pointer.Event);
}

void EventSystem::Move(Pointer& pointer, Vec2 position) {
    PointerEvent& event = pointer.Event;
    event.Delta = position - event.Position;
    event.Position = position;
    // The position is already updated here, since Release needs it for the click even when nothing
    // can be dragged.
    if (event.Delta == Vec2(0) || !pointer.Dragged) {
        return;
    }
    if (!pointer.Dragging) {
        // Measured from the press, not from the last move, so slow motion adds up. From (100, 100)
        // to (106, 108) is exactly 10 and starts the drag.
        if (glm::distance(position, event.PressPosition) < DragThreshold) {
            return;
        }
        pointer.Dragging = true;
        Send(pointer.Dragged, &DragHandler::OnBeginDrag, event);
        // The other node loses its press now. Clearing Pressed keeps Release from sending it a
        // second OnPointerUp.
        if (pointer.Pressed != pointer.Dragged) {
            Send(std::exchange(pointer.Pressed, nullptr), &PressHandler::OnPointerUp, event);
        }
    }
    Send(pointer.Dragged, &DragHandler::OnDrag, event);
}

void EventSystem::Release(int pointerId, bool mayClick) {
    // Taken out of the map before the handlers run, so a nested release of the same pointer finds
    // nothing.
    const auto entry = _pointers.extract(pointerId);
    if (!entry) {
        return;
    }
    const Pointer& pointer = entry.mapped();
    // Decided before OnPointerUp, whose handler may move or hide the node. Comparing the nearest
    // press handlers lets a press on a button's label and a release on its icon count as a click.
    const bool clicks = mayClick && !pointer.Dragging &&
                        NearestWith<PressHandler>(Raycast(pointer.Event.Position)) == pointer.Pressed.Get();
    Send(pointer.Pressed, &PressHandler::OnPointerUp, pointer.Event);
    if (clicks) {
        Send(pointer.Pressed, &PressHandler::OnPointerClick, pointer.Event);
    }
    if (pointer.Dragging) {
        Send(pointer.Dragged, &DragHandler::OnEndDrag, pointer.Event);
    }
}

void EventSystem::Take(const WheelEvent& wheel) {
    for (Node* node = Raycast(wheel.Position); node; node = node->Parent()) {
        for (const Handle<Component>& component : std::vector(node->Components())) {
            if (auto* handler = AsEnabled<WheelHandler>(component); handler && handler->OnWheel(wheel)) {
                return;
            }
        }
    }
}

void EventSystem::Take(const TextInput& input) {
    if (KeyboardHandler* keyboard = Keyboard()) {
        keyboard->OnTextInput(input.Text);
    }
}

void EventSystem::Take(EditKey key) {
    if (KeyboardHandler* keyboard = Keyboard()) {
        keyboard->OnEditKey(key);
    }
}

void EventSystem::Take(BackInput) {
    // Captures end only with their owners, so the dead ones are cleared out here.
    std::erase_if(_backCaptures, [](const BackCapture& capture) { return !capture.Owner.Lock(); });
    if (!_backCaptures.empty()) {
        // A copy, since the callback may capture the back key itself and so reallocate the vector.
        const BackCapture latest = _backCaptures.back();
        latest.OnBack();
    } else if (Keyboard()) {
        SetKeyboardFocus(nullptr);
    } else {
        Application::Instance().BackPressed.Emit();
    }
}

void EventSystem::SetKeyboardFocus(Component* component) {
    // The new focus is in place before the old holder hears of its loss, so a focus set within
    // OnKeyboardLost stands.
    const Handle<Component> previous = std::exchange(_keyboardFocus, component).Lock();
    if (auto* keyboard = dynamic_cast<KeyboardHandler*>(previous.Get()); keyboard && previous.Get() != component) {
        keyboard->OnKeyboardLost();
    }
}

void EventSystem::CaptureBack(Component& owner, Action onBack) {
    _backCaptures.push_back({owner, std::move(onBack)});
}

Node* EventSystem::Raycast(Vec2 point) const {
    return Raycaster ? Raycaster(point) : nullptr;
}

// A disabled holder keeps the focus but receives nothing until it is enabled again.
KeyboardHandler* EventSystem::Keyboard() const {
    return AsEnabled<KeyboardHandler>(_keyboardFocus.Lock());
}

}  // namespace Velloran
