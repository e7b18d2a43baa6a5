/*
 * Stacks the debug pages in one column, each on a node of its own, because a page turns the node
 * it is added to into its card.
 */
#include "debug/pages/DebugSection.h"

#include "debug/pages/CacheCleanerDebug.h"
#include "debug/pages/RecommendDebug.h"
#include "debug/pages/RemoteEventDebug.h"
#include "debug/pages/SettingDebugController.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Theme.h"

namespace Velloran {

Node& BuildDebugSection(Node& root) {
    // One of the rows shows the banner, which would cover the last row.
    constexpr float bannerRoom = 128;
    root.Add<LayoutGroup>(LayoutOptions{.Spacing = Theme::GapLarge,
                                        .Padding = {.Bottom = bannerRoom},
                                        .Across = LayoutOptions::Align::Stretch,
                                        .FitsChildren = true});
    // The order of these calls is the order of the pages on the screen, and the node names serve
    // as their labels in the tree.
    root.AddChild("DebugSettings").Add<SettingDebugController>();
    root.AddChild("RemoteEventDebug").Add<RemoteEventDebug>();
    root.AddChild("RecommendDebug").Add<RecommendDebug>();
    root.AddChild("CacheCleanerDebug").Add<CacheCleanerDebug>();
    return root;
}

}  // namespace Velloran
