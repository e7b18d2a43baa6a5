/*
 * Builds the splash's node tree and hands its movable parts to `SplashController`. The loading and
 * failed blocks share one centre and both start invisible; the controller fades them in and out.
 * Sizes and offsets are in units of the reference resolution, with y pointing up.
 */
#include "app/startup/SplashController.h"
#include "engine/core/Application.h"
#include "engine/core/Translation.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Widgets.h"

namespace Velloran {
namespace {

using namespace Widgets;

constexpr int SortOrder = 100;
constexpr Vec2 ReferenceSize{750, 1334};
constexpr float TextWidth = 640;
constexpr float WavesHeight = 560;
// Of the 560 units of waves, 560 - 304 = 256 show at first. `HideSplash` slides the node to y = 0,
// which brings up the rest.
constexpr float WavesSunk = 304;
constexpr Vec2 StatusCenter{0, -216};

// Alpha hides the group but does not disable what is in it; the controller turns the retry button
// off itself.
CanvasGroup& AddHiddenGroup(Node& node) {
    CanvasGroup& group = node.Add<CanvasGroup>();
    group.SetAlpha(0);
    return group;
}

Node& AddWaves(Node& root) {
    Node& waves = root.AddChild("Waves").DockBottom(WavesHeight).SetAnchoredY(-WavesSunk);
    waves.Add<Image>(Theme::White, Sprite::Art("SplashWaves"));
    return waves;
}

void AddBrand(Node& root) {
    Art(root.AddChild("Icon").Place(Anchor::Center, {320, 320}, {0, 296}), "AppIcon");
    Label(root.AddChild("Name").Place(Anchor::Center, {TextWidth, 96}, {0, 64}), Application::Instance().ProductName,
          Theme::Display.Sized(80));
    Label(root.AddChild("Motto").Place(Anchor::Center, {TextWidth, 48}, {0, -8}), Translate("splash/motto"),
          Theme::BodyMuted.Sized(32));
}

/// Returns the part that pulses.
CanvasGroup& AddLoading(Node& loading) {
    // Three dots of 24 in a width of 120 leave gaps of (120 - 72) / 2 = 24. In the block's height
    // of 88, the same 24 separates the dots from the text below.
    Node& dots = loading.AddChild("Dots").Place(Anchor::Top, {120, 24});
    const std::pair<Vec2, Color> looks[] = {
        {Anchor::Left, Theme::Danger}, {Anchor::Center, Theme::Reward}, {Anchor::Right, Theme::Accent}};
    for (const auto& [anchor, color] : looks) {
        Fill(dots.AddChild("Dot").Place(anchor, {24, 24}), color, Infinity);
    }
    Label(loading.AddChild("Text").DockBottom(40), Translate("splash/loading"), Theme::BodyMuted);
    // The group sits on the dots alone, so the text stays steady while they pulse.
    return dots.Add<CanvasGroup>();
}

Button& AddFailed(Node& failed) {
    Label(failed.AddChild("Title").DockTop(48), Translate("splash/failedTitle"), Theme::Heading);
    Label(failed.AddChild("Hint").DockTop(40, {.Top = 56}), Translate("splash/failedHint"), Theme::BodyMuted);
    return PrimaryButton(failed.AddChild("Retry").Place(Anchor::Bottom, Theme::ButtonSize), Translate("splash/retry"),
                         "refresh");
}

}  // namespace

void BuildSplash(Node& root) {
    root.Add<Canvas>(SortOrder).SetReferenceResolution(ReferenceSize);
    Fill(root.AddChild("Page"), Theme::Page);
    Node& waves = AddWaves(root);
    AddBrand(root);
    Node& loading = root.AddChild("Loading").Place(Anchor::Center, {TextWidth, 88}, StatusCenter);
    Node& failed = root.AddChild("Failed").Place(Anchor::Center, {TextWidth, 224}, StatusCenter);
    // Added last, because the controller needs handles to finished parts and connects to the retry
    // button in `OnCreate`. The group on the root lets one fade take the whole splash away.
    root.Add<SplashController>(SplashController::Parts{
        .Whole = root.Add<CanvasGroup>(),
        .Loading = AddHiddenGroup(loading),
        .Pulse = AddLoading(loading),
        .Failed = AddHiddenGroup(failed),
        .Background = waves,
        .Retry = AddFailed(failed),
    });
}

}  // namespace Velloran
