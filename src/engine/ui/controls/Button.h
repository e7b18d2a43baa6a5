#pragma once

#include "engine/core/Signal.h"
#include "engine/input/Handlers.h"
#include "engine/tween/Tween.h"

namespace Velloran {

/// Makes its node tappable. The node, or something inside it, needs a graphic that is a raycast target.
class Button : public Component, public PressHandler {
public:
    /// `face` shrinks a little while the button is held. Make it a child, so that the touch target keeps its size.
    explicit Button(Handle<Node> face = nullptr) : _face(std::move(face)) {}

    Signal<> Clicked;

    /// A button that is not interactable still swallows taps.
    bool Interactable = true;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

protected:
    void OnDisable() override;

private:
    bool TakesTaps() const;
    void ScaleFace(float scale, float seconds);

    Handle<Node> _face;
    Tween _feedback;
};

}  // namespace Velloran
