#pragma once

#include <vector>

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

/// The usual tweens. Each moves one property of its target from the current value to `end`.
namespace Velloran::Tweens {

Tween AnchoredPosition(const Handle<Node>& node, Vec2 end, float seconds);
Tween AnchoredX(const Handle<Node>& node, float end, float seconds);
Tween AnchoredY(const Handle<Node>& node, float end, float seconds);
Tween WorldPosition(const Handle<Node>& node, Vec2 end, float seconds);
Tween SizeDelta(const Handle<Node>& node, Vec2 end, float seconds);
Tween Scale(const Handle<Node>& node, Vec2 end, float seconds);
Tween Scale(const Handle<Node>& node, float end, float seconds);
Tween Rotation(const Handle<Node>& node, float degrees, float seconds);

/// Moves the anchored position through `points` on a Catmull-Rom curve, at an even speed.
Tween Path(const Handle<Node>& node, std::vector<Vec2> points, float seconds);

/// For fading groups and graphics.
template <class T>
Tween Fade(const Handle<T>& target, float end, float seconds) {
    T* object = target.Get();
    return Tween::To(
        *target, [object] { return object->Alpha(); }, [object](float alpha) { object->SetAlpha(alpha); }, end,
        seconds);
}

/// For graphics.
template <class T>
Tween Tint(const Handle<T>& target, Color end, float seconds) {
    T* object = target.Get();
    return Tween::To(
        *target, [object] { return object->GetColor(); }, [object](Color color) { object->SetColor(color); }, end,
        seconds);
}

/// For images.
template <class T>
Tween FillAmount(const Handle<T>& target, float end, float seconds) {
    T* object = target.Get();
    return Tween::To(
        *target, [object] { return object->FillAmount(); }, [object](float fill) { object->SetFillAmount(fill); }, end,
        seconds);
}

}  // namespace Velloran::Tweens
