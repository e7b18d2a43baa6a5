/*
 * Builds the continue dialog: a title, a framed thumbnail, three choices and a close button. The
 * widgets are created while the controller's parts are filled in, so the controller holds all its
 * handles from construction on.
 */
#include "engine/core/Translation.h"
#include "engine/ui/Widgets.h"
#include "screens/dialogs/ContinueController.h"

namespace Velloran {

void BuildContinueDialog(Node& root) {
    using namespace Widgets;
    constexpr float margin = 56;
    constexpr float side = 504;
    // Two halves of 244 in a side of 504 leave 16 between them, so a change to the side needs a
    // new half width.
    constexpr Vec2 halfButton{244, Theme::TouchTarget};
    const PopupWindow popup = BuildPopupWindow(root, {side + 2 * margin, 904});
    Node& window = *popup.Window;
    Label(window.AddChild("Title").DockTop(104, {.Top = Theme::GapSmall}), Translate("continue/title"), Theme::Title);

    Node& frame = window.AddChild("ThumbFrame").Place(Anchor::Top, Vec2(side), {0, -120});
    // The negative inset lets the rim stand out by a hairline on each side, and its radius grows
    // by as much to keep its corners concentric with the thumbnail's.
    Fill(frame.AddChild("Rim").Stretch(Insets::All(-Theme::Hairline)), Theme::Sunken, Theme::Radius + Theme::Hairline);
    root.Add<ContinueController>(
        popup,
        ContinueController::Parts{
            .Thumb = frame.AddChild("Thumb").Add<RawImage>().SetFit(TextureFit::Cover).SetCorners(Theme::Radius),
            .Continue = PrimaryButton(window.AddChild("Resume").Place(Anchor::Bottom, {side, 96}, {0, 152}),
                                      Translate("continue/continue"), "brush"),
            .Restart = SecondaryButton(window.AddChild("Restart").Place(Anchor::BottomLeft, halfButton, {margin, 48}),
                                       Translate("continue/restart"), "refresh"),
            .Delete = PillButton(window.AddChild("Delete").Place(Anchor::BottomRight, halfButton, {-margin, 48}),
                                 Translate("continue/delete"), Lerp(Theme::White, Theme::Danger, 0.14f), Theme::Danger,
                                 "delete_outline"),
            .Close = BuildPopupClose(popup),
        });
}

}  // namespace Velloran
