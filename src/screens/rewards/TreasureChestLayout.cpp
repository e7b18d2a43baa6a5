/*
 * Builds the treasure chest popup and gives its parts to the controller. The chest, lid, gift and
 * glow are layers on a stage, while the offer and the close button lie beside it on the root, so
 * that each can fade at its own time. The layout sets resting places only; the controller hides
 * the parts and moves them.
 */
#include <fmt/format.h>

#include "app/MainBus.h"
#include "app/state/ConfigModel.h"
#include "app/ui/ScreenSystem.h"
#include "engine/core/Translation.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Widgets.h"
#include "screens/rewards/TreasureChestController.h"

namespace Velloran {
namespace {

using namespace Widgets;

constexpr Vec2 WatchSize{440, 104};
constexpr Vec2 LidRest{0, 60};

Node& Centered(Node& parent, const char* name, Vec2 size, Vec2 offset = {0, 0}) {
    return parent.AddChild(name).Place(Anchor::Center, size, offset);
}

/// Returns the light, which shows only on the straight middle of the button's pill.
Node& BuildLight(const Button& button) {
    // Insets of 104 / 3, about 34.7, leave a window some 371 wide on a face of 440. The light, 120
    // wide and centred at -310, ends at -250, outside the window's edge at about -185.
    Node& window = FaceOf(button).AddChild("Shine").Stretch(Insets::Sides(WatchSize.y / 3));
    window.Add<RectMask>();
    Node& light = Centered(window, "Light", {120, WatchSize.y}, {-TreasureChestController::LightReach, 0});
    Art(light, "rewards/light");
    return light;
}

}  // namespace

void BuildTreasureChest(Node& root) {
    // The group sits on the root, so fading it takes the scrim, the stage and the offer along.
    TreasureChestController::Parts parts{.Panel = root.Add<CanvasGroup>()};
    Node& scrim = root.AddChild("Scrim");
    scrim.Add<SafeAreaController>(SafeAreaController::Options{.Reversal = true});
    parts.Background = Fill(scrim, Color::Hex(0x080C14));

    // From the back to the front, so that the gift rises from inside the chest.
    Node& stage = Centered(root, "Stage", {0, 0}, {0, 96});
    const auto layer = [&stage](const char* name, Vec2 size, Vec2 offset, const char* art) -> CanvasGroup& {
        Node& node = Centered(stage, name, size, offset);
        Art(node, art);
        return node.Add<CanvasGroup>();
    };
    parts.Bloom = layer("Bloom", {640, 640}, {0, 24}, "rewards/bloom");
    parts.Inside = layer("Inside", {360, 72}, {0, 8}, "rewards/chest_inside");
    parts.Gift = Art(Centered(stage, "Gift", {300, 300}, {0, -56}), "rewards/hint");
    parts.Chest = layer("Chest", {380, 200}, {0, -92}, "rewards/chest_body");
    // As a child of the chest the lid fades with it, but LidRest is given on the stage. Taking off
    // the chest's position turns it into the chest's space: 60 - (-92) = 152.
    parts.Lid =
        Centered(parts.Chest->GetNode(), "Lid", {400, 168}, LidRest - parts.Chest->GetNode().AnchoredPosition());
    Art(*parts.Lid, "rewards/chest_lid");
    // Steps from the resting place. The first is zero so that the flight begins where the lid
    // lies; y then runs 152, 240, 312, 344, 320.
    for (const Vec2 step : {Vec2(0, 0), Vec2(-24, 88), Vec2(-88, 160), Vec2(-176, 192), Vec2(-264, 168)}) {
        parts.LidPath.push_back(parts.Lid->AnchoredPosition() + step);
    }

    Node& offer = Centered(root, "Offer", {686, 920});
    parts.Offer = offer.Add<CanvasGroup>();
    Label(offer.AddChild("Title").DockTop(72), Translate("chest/title"), Theme::Display.In(Theme::White));
    // The translation is a format string known only at run time, hence fmt::runtime. Its
    // placeholders must suit one integer, or fmt throws.
    const int hints = MainBus::Get<ConfigModel>().TreasureItemCount;
    Label(offer.AddChild("Reward").DockBottom(56, {.Bottom = 256}),
          fmt::format(fmt::runtime(Translate(hints == 1 ? "chest/oneHint" : "chest/hints")), hints),
          Theme::Title.In(Theme::White));
    parts.Watch = PillButton(Centered(offer, "Watch", WatchSize, {0, -288}), Translate("rewards/watch"), Theme::Reward,
                             Theme::Ink, "play_arrow");
    parts.Light = BuildLight(*parts.Watch);

    Node& close = Centered(root, "Close", {WatchSize.x, Theme::TouchTarget}, {0, -408});
    parts.Close = TextButton(close, Translate("rewards/decline"), Theme::White);
    parts.CloseLook = close.Add<CanvasGroup>();
    root.Add<TreasureChestController>(std::move(parts));
}

}  // namespace Velloran
