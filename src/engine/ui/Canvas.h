#pragma once

#include "engine/gfx/GraphicsDevice.h"
#include "engine/scene/Node.h"

namespace Velloran {

/// Puts the graphics in and below its node on the screen. On a root node it also makes the node cover the screen, in
/// canvas units. Further down it only lifts its branch to another sort order. Main thread only.
class Canvas : public Component {
public:
    explicit Canvas(int sortOrder = 0) : _sortOrder(sortOrder) {}

    /// Higher orders are drawn later and hit first.
    int SortOrder() const { return _sortOrder; }
    void SetSortOrder(int order);

    /// The canvas is at least this large, and expands along one side to take the screen's shape. Until it is set, a
    /// unit is a pixel.
    std::optional<Vec2> ReferenceResolution() const { return _reference; }
    Canvas& SetReferenceResolution(Vec2 size);
    /// Pixels to a canvas unit.
    float ScaleFactor() const;

    /// Draws the frame: every canvas, into the device's back buffer.
    static void DrawAll();
    /// The topmost node with a raycast target at a screen point, or null.
    static Node* Raycast(Vec2 point);
    /// Whether some of the node is on the screen and inside the masks above it. An endless animation asks, so that it
    /// costs no drawing while nobody can see it.
    static bool IsInView(const Node& node);

private:
    void OnCreate() override;
    void OnUpdate() override { FitToScreen(); }
    void FitToScreen();

    int _sortOrder;
    std::optional<Vec2> _reference;
};

/// Keeps its node, with everything in it, off the screen and draws it on demand. Main thread only.
class OffscreenCanvas : public Component {
public:
    Color Background{0, 0, 0, 0};

    /// Gives the node the target's size, a unit being a pixel, and draws it there. Done when the call returns.
    void RenderTo(const RenderTexture& target);
};

}  // namespace Velloran
