#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Velloran {

/// Named points of a rectangle, for anchors and pivots.
namespace Anchor {
inline constexpr Vec2 BottomLeft{0, 0};
inline constexpr Vec2 Bottom{0.5f, 0};
inline constexpr Vec2 BottomRight{1, 0};
inline constexpr Vec2 Left{0, 0.5f};
inline constexpr Vec2 Center{0.5f, 0.5f};
inline constexpr Vec2 Right{1, 0.5f};
inline constexpr Vec2 TopLeft{0, 1};
inline constexpr Vec2 Top{0.5f, 1};
inline constexpr Vec2 TopRight{1, 1};
}  // namespace Anchor

/// One object of the scene: a named rectangle with components and children, owned by its parent (a root, by the
/// scene). Children are drawn in order, later ones on top. A reference to a node or component stays good to the end of
/// the frame even if it is destroyed; keep a `Handle` to hold one longer. Main thread only.
///
/// The rectangle hangs between two anchors, given as fractions of the parent's rectangle. Its size is the anchors'
/// distance plus `SizeDelta`, and `AnchoredPosition` moves its pivot away from where the anchors put it. Local
/// coordinates have their origin at the pivot; world coordinates are screen pixels. y points up in both. A new node
/// covers its parent.
class Node final : public Object {
public:
    /// Use `AddChild` or `Scene::CreateRoot`.
    explicit Node(std::string name);
    ~Node() override;

    std::string Name;

    // The tree.

    Node& AddChild(std::string name);
    /// Null for a root and for a destroyed node.
    Node* Parent() const { return _parent; }
    const std::vector<Handle<Node>>& Children() const { return _children; }
    /// Moves the node to the end of `parent`'s children, keeping its local values.
    void SetParent(Node& parent);
    void SetSiblingIndex(int index);
    /// The direct child of that name, or null.
    Node* FindChild(std::string_view name) const;
    bool IsInside(const Node& ancestor) const;

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    Node& SetActive(bool active);

    /// Disables, detaches and marks the node with everything in it. Doing so twice is harmless.
    void Destroy();
    void DestroyChildren();

    // Components.

    template <std::derived_from<Component> T, class... Args>
    T& Add(Args&&... args) {
        const auto component = std::make_shared<T>(std::forward<Args>(args)...);
        Attach(*component);
        return *component;
    }

    /// The first component that is a `T`, or null.
    template <class T>
    T* Get() const {
        for (const Handle<Component>& component : _components) {
            if (T* found = dynamic_cast<T*>(component.Get())) {
                return found;
            }
        }
        return nullptr;
    }

    template <class T>
    T& GetOrAdd() {
        T* found = Get<T>();
        return found ? *found : Add<T>();
    }

    /// The nearest `T` on this node or above it, or null.
    template <class T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found || !_parent ? found : _parent->GetInParents<T>();
    }

    const std::vector<Handle<Component>>& Components() const { return _components; }

    // The rectangle.

    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    Vec2 Pivot() const { return _pivot; }
    Vec2 AnchoredPosition() const { return _anchoredPosition; }
    Vec2 SizeDelta() const { return _sizeDelta; }
    Vec2 Scale() const { return _scale; }
    /// Degrees, anticlockwise.
    float Rotation() const { return _rotation; }
    /// From the lower left anchor to the lower left corner.
    Vec2 OffsetMin() const { return _anchoredPosition - _sizeDelta * _pivot; }
    /// From the upper right anchor to the upper right corner.
    Vec2 OffsetMax() const { return _anchoredPosition + _sizeDelta * (1.0f - _pivot); }

    Node& SetAnchors(Vec2 min, Vec2 max);
    Node& SetPivot(Vec2 pivot);
    Node& SetAnchoredPosition(Vec2 position);
    Node& SetAnchoredX(float x) { return SetAnchoredPosition({x, _anchoredPosition.y}); }
    Node& SetAnchoredY(float y) { return SetAnchoredPosition({_anchoredPosition.x, y}); }
    Node& SetSizeDelta(Vec2 size);
    Node& SetOffsets(Vec2 min, Vec2 max);
    Node& SetScale(Vec2 scale);
    Node& SetScale(float scale) { return SetScale({scale, scale}); }
    Node& SetRotation(float degrees);

    Vec2 Size() const;
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }
    /// These give the rectangle that size whatever its anchors are.
    Node& SetWidth(float width);
    Node& SetHeight(float height);

    // Ways to lay a node out in one call.

    /// Covers the parent, less the insets.
    Node& Stretch(Insets insets = {});
    /// A fixed size, with the node's point `anchor` lying `offset` away from the same point of the parent.
    Node& Place(Vec2 anchor, Vec2 size, Vec2 offset = {0, 0});
    /// A band along one edge of the parent; the inset of the opposite edge is not used.
    Node& DockTop(float height, Insets insets = {});
    Node& DockBottom(float height, Insets insets = {});
    Node& DockLeft(float width, Insets insets = {});
    Node& DockRight(float width, Insets insets = {});

    // Coordinates.

    Rect LocalRect() const;
    /// The local rectangle and the transform into the parent's coordinates, for walks down the tree that know the
    /// parent's local rectangle already.
    Rect LocalRectIn(const Rect& parentRect) const;
    Affine LocalToParentIn(const Rect& parentRect) const;

    /// Where the pivot lies in the parent's local coordinates.
    Vec2 LocalPosition() const { return LocalToParent().Origin; }
    Node& SetLocalPosition(Vec2 position);
    Affine LocalToParent() const { return LocalToParentIn(ParentRect()); }
    Affine LocalToWorld() const;
    Vec2 ToWorld(Vec2 local) const { return LocalToWorld().Apply(local); }
    Vec2 ToLocal(Vec2 world) const { return LocalToWorld().Inverse().Apply(world); }
    Vec2 WorldPosition() const { return LocalToWorld().Origin; }
    Node& SetWorldPosition(Vec2 position);
    Rect WorldRect() const { return LocalToWorld().Apply(LocalRect()); }

private:
    friend class Component;
    friend class Scene;

    void Attach(Component& component);
    void Detach();
    void RefreshActive();
    void MarkActive(bool parentActive);
    void RefreshComponents();
    void MarkTreeDestroyed();
    void DestroyContents();
    Rect ParentRect() const { return _parent ? _parent->LocalRect() : Rect{}; }
    template <class T>
    Node& Change(T& field, T value);

    Node* _parent = nullptr;
    std::vector<Handle<Node>> _children;
    std::vector<Handle<Component>> _components;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    bool _keptAcrossScenes = false;

    Vec2 _anchorMin = Anchor::BottomLeft;
    Vec2 _anchorMax = Anchor::TopRight;
    Vec2 _pivot = Anchor::Center;
    Vec2 _anchoredPosition{0, 0};
    Vec2 _sizeDelta{0, 0};
    Vec2 _scale{1, 1};
    float _rotation = 0;

    /// Shared with the scene, whose use count of it is the number of nodes in memory.
    std::shared_ptr<const void> _census;
};

}  // namespace Velloran
