/*
 * Gives enum values their text. `LayerController` code builds template paths from the page names,
 * so each must match its template's name.
 */
#include "app/ui/PageType.h"

#include "app/util/ValueText.h"

namespace Velloran {

// The list is positional: an entry's index is the enum's value. The two blanks hold places 8 and
// 9, which have no page, so that Highlight falls on 10.
std::string ToString(PageType page) {
    return EnumName(page, {"None",
                           "Library",
                           "Daily",
                           "Gallery",
                           "Loading",
                           "Game",
                           "Result",
                           "Setting",
                           "",
                           "",
                           "Highlight",
                           "LeaveConfirm",
                           "TreasureChest",
                           "ScoreGuidance",
                           "Watermark",
                           "Achievement",
                           "Continue",
                           "RestartConfirm",
                           "DeleteConfirm",
                           "AnimationGetItem"});
}

std::string ToString(ShowInPage page) {
    return EnumName(page, {"Library", "Daily", "My"});
}

}  // namespace Velloran
