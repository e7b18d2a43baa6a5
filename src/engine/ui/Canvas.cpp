/*
 * Flattens node trees into a list of graphics with their final placement, and uses the same kind
 * of list for drawing and for hit testing. `Collect` walks from parent to child and hands down
 * transform, clip, alpha and sort order; sorting then puts the list in back-to-front order.
 * Painting runs through it forwards and raycasting backwards, so what is drawn last is hit first.
 * The lists hold raw pointers and are built anew for each call, so they must not outlive a change
 * to the scene.
 */
#include "engine/ui/Canvas.h"

#include <ranges>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/gfx/Painter.h"
#include "engine/input/EventSystem.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Theme.h"

namespace Velloran {
namespace {

/// Where a node ends up, and what it inherits from those above it.
struct Placement {
    Painter::State State;
    Rect LocalRect;
    int SortOrder = 0;
    bool BlocksRaycasts = true;
};

struct PlacedGraphic {
    Graphic* Item;
    Placement Place;
};

using GraphicList = std::vector<PlacedGraphic>;

template <class T>
T* GetEnabled(const Node& node) {
    T* component = node.Get<T>();
    return component && component->Enabled() ? component : nullptr;
}

// Takes `place` by value, so what a node changes reaches its own graphics and its descendants but
// not its siblings.
void Collect(const Node& node, Placement place, GraphicList& graphics) {
    if (const auto* canvas = GetEnabled<Canvas>(node)) {
        // A nested canvas replaces the inherited order, while alphas multiply: a group at 0.5
        // inside another at 0.5 shows at 0.25.
        place.SortOrder = canvas->SortOrder();
    }
    if (const auto* group = GetEnabled<CanvasGroup>(node)) {
        place.State.Alpha *= group->Alpha();
        // Once a group lets pointers through, no group further down can block them again.
        place.BlocksRaycasts &= group->BlocksRaycasts;
    }
    for (const Handle<Component>& component : node.Components()) {
        if (auto* graphic = dynamic_cast<Graphic*>(component.Get()); graphic && graphic->Enabled()) {
            graphics.push_back({graphic, place});
        }
    }
    // Comes after the node's own graphics were added, so a mask clips its children but not the
    // graphics on its own node.
    if (GetEnabled<RectMask>(node)) {
        place.State.Clip = place.State.Clip.Intersection(place.State.Transform.Apply(place.LocalRect));
    }
    if (place.State.Clip.IsEmpty()) {
        return;
    }
    for (const Handle<Node>& child : node.Children()) {
        // The check stands at the children and not at the start of the walk, so that `RenderTo`
        // can begin at the very node that is left out here.
        if (child->ActiveSelf() && !child->Get<OffscreenCanvas>()) {
            Placement childPlace = place;
            childPlace.State.Transform = place.State.Transform * child->LocalToParentIn(place.LocalRect);
            childPlace.LocalRect = child->LocalRectIn(place.LocalRect);
            Collect(*child, childPlace, graphics);
        }
    }
}

// The sort must be stable: among equal orders it keeps the order of the walk, with parents behind
// children and earlier siblings behind later ones.
void SortBackToFront(GraphicList& graphics) {
    std::ranges::stable_sort(graphics, {}, [](const PlacedGraphic& graphic) { return graphic.Place.SortOrder; });
}

GraphicList GraphicsOnScreen() {
    GraphicList graphics;
    const Rect screen = Rect::FromCorners({0, 0}, Screen::Instance().Size);
    for (const Handle<Node>& root : Scene::Instance().Roots()) {
        // A root without an enabled canvas is skipped whole, including canvases further down in
        // it.
        if (const auto* canvas = GetEnabled<Canvas>(*root); canvas && root->ActiveSelf()) {
            Collect(*root, {{root->LocalToWorld(), canvas->ScaleFactor(), screen}, root->LocalRect()}, graphics);
        }
    }
    SortBackToFront(graphics);
    return graphics;
}

void Paint(const GraphicList& graphics, RenderTarget target, Color background) {
    GraphicsDevice::Instance().Clear(target, background);
    Painter painter(target);
    for (const PlacedGraphic& graphic : graphics) {
        // A fully faded graphic is not drawn but stays in the list, and `IsHit` does not look at
        // alpha, so it can still be hit.
        if (graphic.Place.State.Alpha > 0) {
            painter.SetState(graphic.Place.State);
            Log::Guard([&] { graphic.Item->Draw(painter, graphic.Place.LocalRect); });
        }
    }
    painter.Finish();
}

bool IsHit(const PlacedGraphic& graphic, Vec2 point) {
    const Placement& place = graphic.Place;
    if (!graphic.Item->RaycastTarget || !place.BlocksRaycasts || !place.State.Clip.Contains(point)) {
        return false;
    }
    // The bounds alone decide for a node that is scaled to nothing, whose transform has no inverse.
    const Rect reach = place.LocalRect.Expanded(graphic.Item->RaycastMargin);
    // The second test works in local coordinates, which rules out points that lie in the bounds of
    // a rotated node but outside the node itself.
    return place.State.Transform.Apply(reach).Contains(point) &&
           reach.Contains(place.State.Transform.Inverse().Apply(point));
}

}  // namespace

void Canvas::SetSortOrder(int order) {
    SetAndRedraw(_sortOrder, order);
}

Canvas& Canvas::SetReferenceResolution(Vec2 size) {
    _reference = size;
    FitToScreen();
    return *this;
}

// The outermost canvas decides for those nested in it. The smaller ratio wins, so that the whole
// reference fits: a 1920 by 1080 screen with a reference of 1000 by 1000 gives 1.08, not 1.92.
float Canvas::ScaleFactor() const {
    const Node* parent = GetNode().Parent();
    if (const Canvas* outer = parent ? parent->GetInParents<Canvas>() : nullptr) {
        return outer->ScaleFactor();
    }
    const Vec2 scale = _reference ? Vec2(Screen::Instance().Size) / *_reference : Vec2(1);
    return std::min(scale.x, scale.y);
}

void Canvas::DrawAll() {
    Paint(GraphicsOnScreen(), GraphicsDevice::Instance().BackBuffer(), Theme::Page);
    // The uploads made for this frame are no reason to draw another.
    TakeRedrawRequest();
}

Node* Canvas::Raycast(Vec2 point) {
    const GraphicList graphics = GraphicsOnScreen();
    for (const PlacedGraphic& graphic : std::views::reverse(graphics)) {
        if (IsHit(graphic, point)) {
            return &graphic.Item->GetNode();
        }
    }
    return nullptr;
}

bool Canvas::IsInView(const Node& node) {
    Rect visible = node.WorldRect().Intersection(Rect::FromCorners({0, 0}, Screen::Instance().Size));
    // Starts at the parent, because a mask on the node itself clips only its children.
    for (const Node* outer = node.Parent(); outer; outer = outer->Parent()) {
        if (GetEnabled<RectMask>(*outer)) {
            visible = visible.Intersection(outer->WorldRect());
        }
    }
    return node.ActiveInHierarchy() && !visible.IsEmpty();
}

void Canvas::OnCreate() {
    EventSystem::Instance().Raycaster = &Canvas::Raycast;
    FitToScreen();
}

// Only root canvases are fitted. Dividing the size by the scale and then scaling the node by it
// covers the screen exactly: at 1.08, a height of 1080 pixels is 1000 units. Running on each
// update, it also follows a screen that changes size.
void Canvas::FitToScreen() {
    if (!GetNode().Parent()) {
        const Vec2 screen = Screen::Instance().Size;
        const float scale = ScaleFactor();
        GetNode().Place(Anchor::Center, screen / scale, screen / 2.0f).SetScale(scale);
    }
}

// The walk starts with the target's bounds as clip and rectangle, so transforms, groups and masks
// above the node have no effect here. The node keeps its new size afterwards.
void OffscreenCanvas::RenderTo(const RenderTexture& target) {
    const Rect bounds = RenderTarget(target).Bounds();
    Node& node = GetNode().Place(Anchor::BottomLeft, bounds.Size());
    GraphicList graphics;
    Collect(node, {{.Clip = bounds}, bounds}, graphics);
    SortBackToFront(graphics);
    Paint(graphics, target, Background);
}

}  // namespace Velloran
