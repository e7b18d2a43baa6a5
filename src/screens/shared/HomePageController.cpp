/*
 * Slides a home page in and out by its x position, with the node's active state deciding whether
 * there is anything to do: showing an active page or hiding an inactive one returns at once.
 */
#include "screens/shared/HomePageController.h"

#include "app/MainBus.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Widgets.h"
#include "screens/navigation/NavigationCommands.h"

namespace Velloran {
namespace {

constexpr float SlideSeconds = 0.2f;
constexpr float TitleSize = 48;

// For a page 1000 wide, type 1 gives -1000 and any other type 1000.
float OffScreenX(const Node& page, int type) {
    return type == 1 ? -page.Width() : page.Width();
}

}  // namespace

Node& HomeLayout::BuildBody(Node& page) {
    return page.AddChild("Body").Stretch({.Bottom = NavigationHeight});
}

Button& HomeLayout::BuildHeader(Node& header, std::string title) {
    // The right inset keeps a long title off the settings button.
    Widgets::Label(header.AddChild("Title").Stretch({.Left = Theme::Margin, .Right = HeaderHeight}), std::move(title),
                   Theme::Title.Sized(TitleSize), HorizontalAlign::Left);
    Node& settings = header.AddChild("Settings").Place(Anchor::Right, Vec2(Theme::TouchTarget), {-Theme::Gap, 0});
    return Widgets::IconButton(settings, "settings", Theme::InkMuted);
}

Task<> HomePageController::ShowWithTransition(int type) {
    if (Node& page = GetNode(); !page.ActiveSelf()) {
        // Placed outside before it is activated, so it can't flash up at its old position.
        page.SetAnchoredPosition({OffScreenX(page, type), 0}).SetActive(true);
        co_await Tweens::AnchoredX(page, 0, SlideSeconds).SetEase(Ease::OutQuad);
    }
}

Task<> HomePageController::HideWithTransition(int type) {
    if (Node& page = GetNode(); page.ActiveSelf()) {
        co_await Tweens::AnchoredX(page, OffScreenX(page, type), SlideSeconds).SetEase(Ease::OutQuad);
        // Waits for the slide, as an inactive page would vanish at once.
        page.SetActive(false);
    }
}

void HomePageController::OnSettingClick() {
    MainBus::SendCommand<CommandShowSetting>();
}

}  // namespace Velloran
