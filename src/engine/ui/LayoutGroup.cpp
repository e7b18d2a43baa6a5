/*
 * Lines up children in two passes: the first sets anchors and adds up the length, the second
 * places each child at a running cursor. Vectors are indexed by `along` and `across`, so rows and
 * columns share the same code.
 */
#include "engine/ui/LayoutGroup.h"

namespace Velloran {
namespace {

using Align = LayoutOptions::Align;

/// The share of the spare room that goes before the children.
float LeadingShare(Align align) {
    return align == Align::Center ? 0.5f : align == Align::End ? 1 : 0;
}

void SetExtent(Node& node, int axis, float extent) {
    axis == 0 ? node.SetWidth(extent) : node.SetHeight(extent);
}

float ExtentOf(const Node& node, int axis) {
    const auto* element = node.Get<LayoutElement>();
    return element && element->PreferredExtent ? *element->PreferredExtent : node.SizeDelta()[axis];
}

}  // namespace

void LayoutGroup::Rebuild() {
    Node& node = GetNode();
    const int along = static_cast<int>(Options.Direction);
    const int across = 1 - along;
    // Measured from the top left corner, with y downwards.
    const Vec2 start{Options.Padding.Left, Options.Padding.Top};
    const Vec2 padding = start + Vec2(Options.Padding.Right, Options.Padding.Bottom);
    Vec2 room = node.Size() - padding;

    std::vector<Node*> children;
    float length = 0;
    for (const Handle<Node>& child : node.Children()) {
        if (!child->ActiveSelf()) {
            continue;
        }
        child->SetAnchors(Anchor::TopLeft, Anchor::TopLeft);
        // Has to precede the nested rebuild, which lays out within the size set here.
        if (Options.Across == Align::Stretch) {
            SetExtent(*child, across, room[across]);
        }
        // The nested group sets its own length, which must be current before it is measured below.
        if (auto* inner = child->Get<LayoutGroup>(); inner && inner->Options.FitsChildren) {
            inner->Rebuild();
        }
        length += ExtentOf(*child, along) + (children.empty() ? 0 : Options.Spacing);
        children.push_back(child.Get());
    }
    if (Options.FitsChildren) {
        SetExtent(node, along, length + padding[along]);
        room[along] = length;
    }

    // Children longer than the room make this negative: centred ones then overflow on both sides,
    // end-aligned ones at the start.
    float cursor = (room[along] - length) * LeadingShare(Options.Along);
    for (Node* child : children) {
        if (Options.Along == Align::Stretch) {
            const auto count = static_cast<float>(children.size());
            // Three children in a room of 320 with spacing 10 get (320 - 20) / 3 = 100 each.
            SetExtent(*child, along, (room[along] - Options.Spacing * (count - 1)) / count);
        }
        const Vec2 size = child->SizeDelta();
        const float extent = ExtentOf(*child, along);
        Vec2 corner = start;
        // Centres the child in its preferred extent: a size of 60 in an extent of 100 starts 20
        // further on.
        corner[along] += cursor + (extent - size[along]) / 2;
        corner[across] += (room[across] - size[across]) * LeadingShare(Options.Across);
        // Turns the corner into the pivot's position, with y upwards: corner 10, height 40 and
        // pivot 0.5 give -10 - 40 + 20 = -30.
        child->SetAnchoredPosition(Vec2(corner.x, -corner.y - size.y) + size * child->Pivot());
        cursor += extent + Options.Spacing;
    }
}

}  // namespace Velloran
