/*
 * Builds the confirmation dialogs and connects their two buttons. Both dialogs come from
 * BuildConfirm and differ in the term, the icon and the colour they pass to it. Cancel goes back
 * without running the action, while confirm hides the dialog and hands over the first callback.
 * The buttons are connected in OnCreate, once the base class has done its part.
 */
#include "screens/dialogs/ConfirmController.h"

#include "engine/core/Translation.h"
#include "engine/ui/Widgets.h"

namespace Velloran {
namespace {

using namespace Widgets;

constexpr PopupMotion Motion{.HideSeconds = 0.25f};

// The term is the stem of three translation keys: "confirm/restart" is the title,
// "confirm/restartHint" the hint and "confirm/restartYes" the confirm button. A further dialog
// needs all three.
void BuildConfirm(Node& root, const std::string& term, std::string icon, Color tone) {
    // Two buttons of 256 and two margins of 40 take 592 of the window's 616, which leaves 24
    // between the buttons.
    constexpr Vec2 buttonSize{256, 96};
    constexpr float margin = 40;
    const PopupWindow popup = BuildPopupWindow(root, {616, 528});
    Node& window = *popup.Window;
    Node& disc = window.AddChild("Disc").Place(Anchor::Top, {128, 128}, {0, -48});
    Fill(disc, Lerp(Theme::White, tone, 0.14f), Infinity);
    Icon(disc.AddChild("Icon").Stretch(Insets::All(Theme::Margin)), std::move(icon), tone);
    Label(window.AddChild("Title").DockTop(56, {margin, 200, margin}), Translate(term), Theme::Title);
    Paragraph(window.AddChild("Hint").DockTop(96, {margin, 272, margin}), Translate(term + "Hint"), Theme::BodyMuted);
    Button& cancel = PillButton(window.AddChild("Cancel").Place(Anchor::BottomLeft, buttonSize, {margin, margin}),
                                Translate("confirm/cancel"), Theme::Sunken, Theme::Ink);
    Button& confirm = PillButton(window.AddChild("Confirm").Place(Anchor::BottomRight, buttonSize, {-margin, margin}),
                                 Translate(term + "Yes"), tone, Theme::White);
    root.Add<ConfirmController>(popup, confirm, cancel);
}

}  // namespace

ConfirmController::ConfirmController(PopupWindow popup, Handle<Button> confirm, Handle<Button> close)
    : PopupController(std::move(popup), Motion), _buttonConfirm(std::move(confirm)), _buttonClose(std::move(close)) {}

void ConfirmController::OnCreate() {
    PopupController::OnCreate();
    _buttonConfirm->Clicked.Connect(this, &ConfirmController::OnClickConfirm);
    _buttonClose->Clicked.Connect(this, &ConfirmController::Back);
}

void BuildRestartConfirm(Node& root) {
    BuildConfirm(root, "confirm/restart", "refresh", Theme::Accent);
}

void BuildDeleteConfirm(Node& root) {
    BuildConfirm(root, "confirm/delete", "delete_outline", Theme::Danger);
}

}  // namespace Velloran
