/*
 * Builds the rating prompt, with a picture, two texts and a row of stars, and hands the stars to
 * the controller. Each star is an empty picture with a lit one inside it, which the controller
 * fades in.
 */
#include "engine/core/Translation.h"
#include "engine/ui/Widgets.h"
#include "screens/rating/ScoreGuidanceController.h"

namespace Velloran {

void BuildScoreGuidance(Node& root) {
    using namespace Widgets;
    constexpr float margin = 48;
    constexpr float starPitch = 104;
    constexpr Vec2 windowSize{616, 600};
    const PopupWindow popup = BuildPopupWindow(root, windowSize);
    Node& window = *popup.Window;
    Art(window.AddChild("Picture").Place(Anchor::Top, {168, 168}, {0, -56}), "AppIcon");
    Label(window.AddChild("Title").DockTop(56, {margin, 256, margin}), Translate("rating/title"), Theme::Title);
    Paragraph(window.AddChild("Hint").DockTop(88, {margin, 328, margin}), Translate("rating/hint"), Theme::BodyMuted);

    ScoreGuidanceController::Stars stars;
    // The row fills the window exactly: 48 + 5 * 104 + 48 = 616, with the stars starting at 48,
    // 152, 256, 360 and 464.
    Vec2 place{margin, 56};
    for (int number = 1; ScoreGuidanceController::Star & star : stars) {
        Node& node = window.AddChild("Star" + std::to_string(number++));
        star.Target = Tappable(node.Place(Anchor::BottomLeft, Vec2(starPitch), place));
        // The whole pitch can be tapped, while the drawn star is inset.
        Node& face = FaceOf(*star.Target).Stretch(Insets::All(Theme::GapSmall));
        Art(face, "rating/star_empty");
        star.Lit = Art(face.AddChild("Lit"), "rating/star");
        place.x += starPitch;
    }
    root.Add<ScoreGuidanceController>(popup, std::move(stars), BuildPopupClose(popup));
}

}  // namespace Velloran
