#pragma once

#include <optional>

#include "engine/scene/Node.h"

namespace Velloran {

/// Its value is the index of the component of a vector.
enum class Axis { Horizontal, Vertical };

/// Gives its node another extent along a `LayoutGroup` than the node's own size.
struct LayoutElement : Component {
    std::optional<float> PreferredExtent;
};

struct LayoutOptions {
    enum class Align { Start, Center, End, Stretch };

    /// A row runs from left to right, a column from top to bottom.
    Axis Direction = Axis::Vertical;
    float Spacing = 0;
    Insets Padding;
    /// Where the children go when they leave room; `Stretch` gives them all the same share of it.
    Align Along = Align::Start;
    Align Across = Align::Center;
    /// The node takes the length of its children, as a scroll view's content must.
    bool FitsChildren = false;
};

/// Lines its node's active children up in a row or a column, at the end of every frame. It takes over their anchors
/// and positions, and keeps their sizes unless told to stretch them.
class LayoutGroup : public Component {
public:
    explicit LayoutGroup(LayoutOptions options) : Options(options) {}

    LayoutOptions Options;

    /// Lays out now, for code that needs the positions before the frame ends.
    void Rebuild();

private:
    void OnLateUpdate() override { Rebuild(); }
};

}  // namespace Velloran
