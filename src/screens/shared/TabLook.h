#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Velloran {

/// The label and the mark of a tab, which cross-fade as the tab is selected and deselected.
struct TabLook {
    Handle<Text> Label;
    Handle<Image> Mark;
    Color Normal = Theme::InkMuted;
    Color Selected = Theme::Accent;

    /// Replaces any change that is still under way; with 0 seconds it is immediate.
    void Select(bool selected, float seconds) const;
};

}  // namespace Velloran
