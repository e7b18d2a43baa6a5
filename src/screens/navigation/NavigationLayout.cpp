/*
 * Builds the bar: a surface that reaches past its edges, and three buttons side by side around the
 * middle. Each button carries its icon twice, faint and in the accent colour, and `TabLook` gets
 * the coloured one together with the label.
 */
#include "engine/core/Translation.h"
#include "engine/ui/Widgets.h"
#include "screens/navigation/NavigationController.h"
#include "screens/shared/HomePageController.h"

namespace Velloran {
namespace {

using namespace Widgets;

constexpr float ButtonWidth = 240;
constexpr float IconSide = 40;
/// The surface goes on below the bar, under whatever covers the screen's bottom edge.
constexpr float Overhang = 200;

NavigationButtonController& BuildButton(Node& bar, std::string name, int place, const std::string& icon,
                                        const std::string& term) {
    Node& node = bar.AddChild(std::move(name));
    // `place` counts from the middle, so -1, 0 and 1 put the centres at -240, 0 and 240, and the
    // buttons touch without overlapping.
    Button& button = Tappable(node.Place(Anchor::Center, {ButtonWidth, bar.Height()}, {place * ButtonWidth, 0}));
    Node& glyph = FaceOf(button).AddChild("Icon").Place(Anchor::Center, Vec2(IconSide), {0, 18});
    Icon(glyph, icon, Theme::InkFaint);
    Image& mark = Icon(glyph, icon, Theme::Accent);
    Text& label =
        Label(FaceOf(button).AddChild("Label").DockBottom(36, {.Bottom = 12}), Translate(term), Theme::Caption);
    return node.Add<NavigationButtonController>(button, glyph, TabLook{label, mark});
}

}  // namespace

NavigationController& BuildNavigation(Node& root) {
    // Comes first, because `BuildButton` takes the height of the buttons from the bar.
    root.DockBottom(HomeLayout::NavigationHeight);
    // The negative insets push the surface out by 200 at the left, the right and the bottom; the
    // top stays flush.
    Card(root.AddChild("Surface").Stretch({-Overhang, 0, -Overhang, -Overhang}), 0);
    return root.Add<NavigationController>(NavigationController::Parts{
        .Library = BuildButton(root, "ToLibrary", -1, "palette", "navigation/library"),
        .Daily = BuildButton(root, "ToDaily", 0, "today", "navigation/daily"),
        .Gallery = BuildButton(root, "ToGallery", 1, "photo_library", "navigation/gallery"),
    });
}

}  // namespace Velloran
