/*
 * Wraps the bus events around the painting page in plain calls, and adds a fade for nodes.
 */
#include "app/ui/UtilUI.h"

#include "app/MainBus.h"
#include "app/ui/UIEvents.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"

namespace Velloran {
namespace {

constexpr float FadeInSeconds = 0.5f;

}  // namespace

void UtilUI::HideMain() {
    MainBus::SendEvent(ComEventHideMainPage{});
}

void UtilUI::ShowMain() {
    MainBus::SendEvent(ComEventShowMainPage{});
}

void UtilUI::ShowGamingPage(Action onCompleted) {
    MainBus::SendEvent(ComEventShowUI{PageType::Game, {std::move(onCompleted)}});
}

void UtilUI::HideGamingPage() {
    // This also runs the rating check, so leaving a painting can bring up the prompt.
    ShowMain();
    MainBus::SendEvent(ComEventHideUI{PageType::Game});
}

Task<> UtilTween::Alpha0To1Async(Handle<Node> node) {
    const Handle<CanvasGroup> group = node->GetOrAdd<CanvasGroup>();
    // Starts from zero whatever alpha the group had, so a repeated call fades in again.
    group->SetAlpha(0);
    co_await Tweens::Fade(group, 1, FadeInSeconds);
}

}  // namespace Velloran
