/*
 * Moves full-screen pages between the right edge and their resting place in two tweens, a short
 * run-up that gathers speed and a longer run-out that loses it.
 */
#include "screens/shared/PageSlide.h"

#include "app/ui/ScreenSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Widgets.h"

namespace Velloran {
namespace {

constexpr float RunUpShare = 0.3f;
constexpr float RunUpSeconds = 0.15f;
constexpr float RunOutSeconds = 0.35f;

// Coming in at a width of 1000, the page goes from 1000 to 700 in 0.15 seconds, then to 0 in 0.35.
Task<> Slide(const Handle<Node>& page, float from, float to) {
    return Sequence(*page)
        .Append(Tweens::AnchoredX(page, Lerp(from, to, RunUpShare), RunUpSeconds).SetEase(Ease::InQuart))
        .Append(Tweens::AnchoredX(page, to, RunOutSeconds).SetEase(Ease::OutQuart))
        .Completion();
}

}  // namespace

Image& BuildPageBackground(Node& page) {
    Node& node = page.AddChild("Background");
    node.Add<SafeAreaController>(SafeAreaController::Options{.Reversal = true});
    return Widgets::Fill(node, Theme::Page);
}

Task<> PageSlide::In(Handle<Node> page) {
    page->SetAnchoredPosition({page->Width(), 0}).SetActive(true);
    return Slide(page, page->Width(), 0);
}

Task<> PageSlide::Out(Handle<Node> page) {
    return Slide(page, 0, page->Width());
}

}  // namespace Velloran
