/*
 * Shows how many items were received in a popup that closes by itself. The builder lays out the
 * window and adds the controller, OnStart fills in the number and hides the line of text, and once
 * the popup is shown ShowAnimation brings that line in, waits and hides the popup.
 */
#include "screens/rewards/AnimationGetItemController.h"

#include "app/MainBus.h"
#include "app/state/AppModel.h"
#include "engine/async/Waits.h"
#include "engine/core/Translation.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Widgets.h"

namespace Velloran {
namespace {

constexpr PopupMotion Motion{.ShowSeconds = 0.4f, .ShowEase = Ease::OutBounce};
constexpr float TipsRise = 20;
constexpr float TipsSeconds = 0.4f;
constexpr int HoldMilliseconds = 1200;

}  // namespace

AnimationGetItemController::AnimationGetItemController(PopupWindow popup, Handle<Text> count, Handle<CanvasGroup> tips)
    : PopupController(std::move(popup), Motion), _textCount(std::move(count)), _groupTips(std::move(tips)) {}

void AnimationGetItemController::OnStart() {
    // Read once, so the model must hold the number before the popup starts; 3 is shown as "+3".
    _textCount->SetText("+" + std::to_string(MainBus::Get<AppModel>().ItemCountGetting));
    _groupTips->SetAlpha(0);
}

Task<> AnimationGetItemController::ShowAnimation() {
    Node& tips = _groupTips->GetNode();
    // The layout decides where the line rests; it starts 20 lower and rises back to this height.
    const float restingY = tips.AnchoredPosition().y;
    tips.SetAnchoredY(restingY - TipsRise);
    Tweens::Fade(_groupTips, 1, TipsSeconds);
    Tweens::AnchoredY(tips, restingY, TipsSeconds);
    // The tweens are not awaited, so the 1.2 s include their 0.4 s and leave the line at rest for
    // about 0.8 s.
    co_await Delay(HoldMilliseconds);
    Hide({});
}

void BuildItemReceivedPopup(Node& root) {
    using namespace Widgets;
    const PopupWindow popup = BuildPopupWindow(root, {440, 472});
    Node& window = *popup.Window;
    Art(window.AddChild("Bloom").Place(Anchor::Top, {320, 320}), "rewards/bloom");
    Art(window.AddChild("Icon").Place(Anchor::Top, {208, 208}, {0, -56}), "rewards/hint");
    Text& count = Label(window.AddChild("Count").DockTop(88, {.Top = 280}), "", Theme::Display.Sized(72));
    Node& tips = window.AddChild("Tips").DockBottom(48, {Theme::Margin, 0, Theme::Margin, 48});
    Label(tips, Translate("rewards/received"), Theme::BodyMuted);
    root.Add<AnimationGetItemController>(popup, count, tips.Add<CanvasGroup>());
}

}  // namespace Velloran
