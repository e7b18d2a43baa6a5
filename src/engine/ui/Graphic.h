#pragma once

#include "engine/core/Redraw.h"
#include "engine/scene/Node.h"

namespace Velloran {

class Painter;

/// Base of the components that show in their node's rectangle, on the canvas above them. A node's graphics are drawn
/// in the order they were added, below its children. Main thread only.
class Graphic : public Component {
public:
    /// Whether a pointer over the rectangle hits this node, even when nothing shows there.
    bool RaycastTarget = true;
    /// How far beyond the rectangle it still does: for marks smaller than a finger.
    float RaycastMargin = 0;

    Color GetColor() const { return _color; }
    void SetColor(Color color) { SetAndRedraw(_color, color); }
    float Alpha() const { return _color.A; }
    void SetAlpha(float alpha) { SetColor(_color.WithAlpha(alpha)); }

    /// Called by the canvas, with `painter` set to the node's local coordinates. Must not change the scene.
    virtual void Draw(Painter& painter, const Rect& rect) = 0;

protected:
    explicit Graphic(Color color = {}) : _color(color) {}

private:
    Color _color;
};

}  // namespace Velloran
