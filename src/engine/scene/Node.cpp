/*
 * Keeps the tree of nodes, passes activity and destruction down it, and computes each rectangle
 * from its parent's. State changes go in two passes: flags are set for a whole subtree first, and
 * component hooks run afterwards. Hooks may change the tree, so the loops that run them work on
 * copies of the lists. Layout setters funnel into `Change`, while sizes and transforms are
 * computed on request by walking up the parents.
 */
#include "engine/scene/Node.h"

#include "engine/core/Log.h"
#include "engine/core/Redraw.h"
#include "engine/scene/Scene.h"

namespace Velloran {

Node::Node(std::string name) : Name(std::move(name)), _census(Scene::Instance()._census) {}

Node::~Node() = default;

Node& Node::AddChild(std::string name) {
    const auto child = std::make_shared<Node>(std::move(name));
    child->SetParent(*this);
    return *child;
}

void Node::SetParent(Node& parent) {
    if (IsDestroyed()) {
        return;
    }
    if (parent.IsDestroyed()) {
        // A destroyed tree takes in no new nodes, so the node shares its fate.
        Destroy();
        return;
    }
    // Keeps the node alive while it is in no list, between `Detach` and the insertion.
    const Handle<Node> self(this);
    Detach();
    _parent = &parent;
    parent._children.push_back(self);
    RefreshActive();
}

void Node::Detach() {
    // A node just made by `AddChild` is in neither list, and the erase finds nothing.
    std::erase(_parent ? _parent->_children : Scene::Instance()._roots, Handle<Node>(this));
    _parent = nullptr;
    RequestRedraw();
}

void Node::SetSiblingIndex(int index) {
    if (!_parent) {
        return;
    }
    const Handle<Node> self(this);
    auto& siblings = _parent->_children;
    std::erase(siblings, self);
    // The index counts without the node itself: moving A in A, B, C to 2 gives B, C, A. Negative
    // indices mean first, too large ones last.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), self);
    RequestRedraw();
}

Node* Node::FindChild(std::string_view name) const {
    const auto found = std::ranges::find_if(_children, [name](const auto& child) { return child->Name == name; });
    return found == _children.end() ? nullptr : found->Get();
}

// A node counts as inside itself.
bool Node::IsInside(const Node& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsInside(ancestor));
}

Node& Node::SetActive(bool active) {
    if (_activeSelf != active && !IsDestroyed()) {
        _activeSelf = active;
        RefreshActive();
    }
    return *this;
}

// The whole subtree gets its new state before any hook runs, so that hooks see a consistent tree and may change it.
void Node::RefreshActive() {
    const bool before = _activeInHierarchy;
    MarkActive(!_parent || _parent->_activeInHierarchy);
    // If this node's state is unchanged, so is that of everything below it.
    if (before != _activeInHierarchy) {
        RefreshComponents();
    }
}

void Node::MarkActive(bool parentActive) {
    _activeInHierarchy = parentActive && _activeSelf;
    for (const Handle<Node>& child : _children) {
        child->MarkActive(_activeInHierarchy);
    }
}

void Node::RefreshComponents() {
    for (const Handle<Component>& component : std::vector(_components)) {
        component->Refresh();
    }
    for (const Handle<Node>& child : std::vector(_children)) {
        child->RefreshComponents();
    }
}

void Node::Destroy() {
    if (IsDestroyed()) {
        return;
    }
    // Marking also has the scene keep each node, so the node survives `Detach` and the hooks find
    // the whole subtree marked as destroyed.
    MarkTreeDestroyed();
    Detach();
    DestroyContents();
}

void Node::MarkTreeDestroyed() {
    Scene::Instance().KeepUntilEndOfFrame(*this);
    MarkDestroyed();
    _activeSelf = _activeInHierarchy = false;
    for (const Handle<Node>& child : _children) {
        child->MarkTreeDestroyed();
    }
}

void Node::DestroyContents() {
    for (const Handle<Component>& component : std::vector(_components)) {
        component->Destroy();
    }
    for (const Handle<Node>& child : std::exchange(_children, {})) {
        child->DestroyContents();
        // Cut only after the child's hooks have run, so that they can still reach the parent.
        child->_parent = nullptr;
    }
}

void Node::DestroyChildren() {
    for (const Handle<Node>& child : std::vector(_children)) {
        child->Destroy();
    }
}

void Node::Attach(Component& component) {
    // Node and component now hold each other, until `Component::Destroy` takes the component off
    // the node.
    component._node = Handle<Node>(this).Shared();
    _components.emplace_back(component);
    Log::Guard([&component] { component.OnCreate(); });
    // Set only now, so that `SetEnabled` inside `OnCreate` cannot bring `OnEnable` forward.
    component._created = true;
    // True if the node was destroyed before the call or by `OnCreate`.
    if (IsDestroyed()) {
        component.Destroy();
    } else {
        component.Refresh();
    }
}

// Equal values and inactive nodes cause no redraw.
template <class T>
Node& Node::Change(T& field, T value) {
    if (field != value) {
        field = value;
        if (_activeInHierarchy) {
            RequestRedraw();
        }
    }
    return *this;
}

Node& Node::SetAnchors(Vec2 min, Vec2 max) {
    return Change(_anchorMin, min).Change(_anchorMax, max);
}

Node& Node::SetPivot(Vec2 pivot) {
    return Change(_pivot, pivot);
}

Node& Node::SetAnchoredPosition(Vec2 position) {
    return Change(_anchoredPosition, position);
}

Node& Node::SetSizeDelta(Vec2 size) {
    return Change(_sizeDelta, size);
}

Node& Node::SetOffsets(Vec2 min, Vec2 max) {
    // Uses the current pivot, so set that first. Offsets (10, 20) and (-30, -40) with a central
    // pivot give a size delta of (-40, -60) and a position of (-10, -10).
    return SetSizeDelta(max - min).SetAnchoredPosition(min + (max - min) * _pivot);
}

Node& Node::SetScale(Vec2 scale) {
    return Change(_scale, scale);
}

Node& Node::SetRotation(float degrees) {
    return Change(_rotation, degrees);
}

Vec2 Node::Size() const {
    // With equal anchors the parent adds nothing, which saves the walk up the tree.
    return _anchorMin == _anchorMax ? _sizeDelta : LocalRectIn(ParentRect()).Size();
}

Node& Node::SetWidth(float width) {
    // Takes off what the anchors contribute: in a parent 800 wide, stretched from 0 to 1, a width
    // of 300 needs a delta of -500.
    return SetSizeDelta({width - ParentRect().Width * (_anchorMax.x - _anchorMin.x), _sizeDelta.y});
}

Node& Node::SetHeight(float height) {
    return SetSizeDelta({_sizeDelta.x, height - ParentRect().Height * (_anchorMax.y - _anchorMin.y)});
}

Node& Node::Stretch(Insets insets) {
    return SetAnchors(Anchor::BottomLeft, Anchor::TopRight)
        .SetOffsets({insets.Left, insets.Bottom}, {-insets.Right, -insets.Top});
}

Node& Node::Place(Vec2 anchor, Vec2 size, Vec2 offset) {
    return SetAnchors(anchor, anchor).SetPivot(anchor).SetSizeDelta(size).SetAnchoredPosition(offset);
}

Node& Node::DockTop(float height, Insets insets) {
    // Offsets count from the parent's top edge: height 50 and a top inset of 10 span -60 to -10.
    return SetAnchors(Anchor::TopLeft, Anchor::TopRight)
        .SetPivot(Anchor::Top)
        .SetOffsets({insets.Left, -insets.Top - height}, {-insets.Right, -insets.Top});
}

Node& Node::DockBottom(float height, Insets insets) {
    return SetAnchors(Anchor::BottomLeft, Anchor::BottomRight)
        .SetPivot(Anchor::Bottom)
        .SetOffsets({insets.Left, insets.Bottom}, {-insets.Right, insets.Bottom + height});
}

Node& Node::DockLeft(float width, Insets insets) {
    return SetAnchors(Anchor::BottomLeft, Anchor::TopLeft)
        .SetPivot(Anchor::Left)
        .SetOffsets({insets.Left, insets.Bottom}, {insets.Left + width, -insets.Top});
}

Node& Node::DockRight(float width, Insets insets) {
    return SetAnchors(Anchor::BottomRight, Anchor::TopRight)
        .SetPivot(Anchor::Right)
        .SetOffsets({-insets.Right - width, insets.Bottom}, {-insets.Right, -insets.Top});
}

Rect Node::LocalRect() const {
    const Vec2 size = Size();
    return {-size.x * _pivot.x, -size.y * _pivot.y, size.x, size.y};
}

Rect Node::LocalRectIn(const Rect& parentRect) const {
    const Vec2 size = parentRect.Size() * (_anchorMax - _anchorMin) + _sizeDelta;
    return {-size.x * _pivot.x, -size.y * _pivot.y, size.x, size.y};
}

Affine Node::LocalToParentIn(const Rect& parentRect) const {
    // The pivot also picks the point between the anchors: stretched with a central pivot, it is
    // the parent's centre.
    const Vec2 anchor = parentRect.Min() + parentRect.Size() * glm::mix(_anchorMin, _anchorMax, _pivot);
    return Affine::From(anchor + _anchoredPosition, _rotation, _scale);
}

Node& Node::SetLocalPosition(Vec2 position) {
    // Shifts by the difference, so the anchors need not be known: anchored at 10 and lying at 40,
    // a move to 100 gives 70.
    return SetAnchoredPosition(_anchoredPosition + position - LocalPosition());
}

Affine Node::LocalToWorld() const {
    // The right-hand transform applies first, leading from this node outwards to the root.
    return _parent ? _parent->LocalToWorld() * LocalToParent() : LocalToParent();
}

Node& Node::SetWorldPosition(Vec2 position) {
    return SetLocalPosition(_parent ? _parent->ToLocal(position) : position);
}

}  // namespace Velloran
