#pragma once

#include "engine/core/Redraw.h"
#include "engine/scene/Node.h"

namespace Velloran {

/// Fades its node with everything in it, and can take all that out of the player's reach. Groups inside groups
/// multiply. Main thread only.
class CanvasGroup : public Component {
public:
    /// When false, the controls inside still stop pointers but do not respond.
    bool Interactable = true;
    /// When false, pointers pass through to what lies behind.
    bool BlocksRaycasts = true;

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { SetAndRedraw(_alpha, Clamp01(alpha)); }

    /// False when a group on or above `node` is not interactable.
    static bool AllowsInteraction(const Node& node) {
        const CanvasGroup* group = node.Get<CanvasGroup>();
        return (!group || !group->Enabled() || group->Interactable) &&
               (!node.Parent() || AllowsInteraction(*node.Parent()));
    }

private:
    float _alpha = 1;
};

}  // namespace Velloran
