/*
 * Shows toasts on one reused banner. `ShowToast` only sends an event; the controller, connected in
 * `OnCreate`, answers it by setting the text, fitting the banner, fading it in, holding it and
 * fading it out. Runs can overlap, and the message number decides which of them may hide the
 * banner.
 */
#include "screens/toast/ToastController.h"

#include "app/MainBus.h"
#include "app/ui/UIEvents.h"
#include "engine/async/Waits.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Widgets.h"

namespace Velloran {
namespace {

constexpr float FadeSeconds = 0.3f;
constexpr int HoldMilliseconds = 1500;

constexpr float WidestText = 600;
constexpr Vec2 Padding{40, 24};
/// Clear of the navigation bar, the colour strip and the result page's buttons.
constexpr float AboveBottom = 360;

}  // namespace

void ShowToast(std::string message) {
    MainBus::SendEvent(ComEventShowToast{std::move(message)});
}

void ToastController::OnCreate() {
    MainBus::Event<ComEventShowToast>().Connect(this, &ToastController::OnComEventShowToast);
    _banner->SetAlpha(0);
}

Task<> ToastController::OnComEventShowToast(ComEventShowToast toast) {
    // If message 2 arrives while message 1 is held, run 1 wakes to find 1 != 2 and leaves the
    // banner to run 2.
    const int index = ++_indexToast;
    _text->SetText(std::move(toast.Message));
    FitBanner();
    _banner->SetAlpha(0);
    co_await FadeTo(1);
    co_await Delay(HoldMilliseconds);
    if (index == _indexToast) {
        FadeTo(0);
    }
}

void ToastController::FitBanner() {
    Node& banner = _banner->GetNode();
    // The text wraps inside the banner, so the width is set before the height is measured. A
    // preferred width of 200.3 gives 201 + 1 + 80 = 282; the spare unit keeps rounding from
    // forcing a wrap. The widest banner is 600 + 80 = 680.
    banner.SetWidth(std::min(std::ceil(_text->PreferredWidth()) + 1, WidestText) + 2 * Padding.x);
    banner.SetHeight(_text->PreferredHeight() + 2 * Padding.y);
}

Tween ToastController::FadeTo(float alpha) {
    // Two fades at once would fight over the same alpha.
    Tween::KillAllOf(*_banner);
    return Tweens::Fade(_banner, alpha, FadeSeconds);
}

void BuildToast(Node& root) {
    Node& banner = root.AddChild("Banner").Place(Anchor::Bottom, 2.0f * Padding, {0, AboveBottom});
    Widgets::Card(banner, Theme::RadiusLarge, Theme::Ink);
    // Markup is off, so tags in a message appear as plain characters.
    Text& text = banner.AddChild("Message")
                     .Stretch(Insets::Sides(Padding.x, Padding.y))
                     .Add<Text>("", Theme::BodyBold.In(Theme::White))
                     .SetWrap(true)
                     .SetMarkup(false);
    CanvasGroup& group = banner.Add<CanvasGroup>();
    // Touches pass through to what lies beneath, also while the banner is invisible.
    group.BlocksRaycasts = false;
    root.Add<ToastController>(group, text);
}

}  // namespace Velloran
