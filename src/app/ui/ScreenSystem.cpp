/*
 * Fits the interface to the screen. The main canvas picks a layout tier from the screen's
 * proportions and hands its numbers to both the canvas and `AppModel`. The safe area takes a
 * second path: `UpdateSafeArea` stores it in the model and sends an event, and the nodes that must
 * respect it read it back from there, on that event and whenever they are enabled.
 */
#include "app/ui/ScreenSystem.h"

#include <algorithm>

#include "app/MainBus.h"
#include "app/state/AppModel.h"
#include "app/ui/UIEvents.h"
#include "engine/core/Application.h"
#include "engine/ui/Canvas.h"

namespace Velloran {
namespace {

struct LayoutTier {
    /// The tier serves screens whose width to height is below this.
    float AspectLimit;
    int ReferenceWidth;
    int LevelsPerRow;
    float GamingScale;
    float ListPadding;
    DisplayMode Mode;
};

constexpr int ReferenceHeight = 1334;
// The first tier whose limit exceeds the aspect wins, so the limits must rise, and the infinite
// one must stay last or the search could find nothing. 750 by 1334 is about 0.562 and takes the
// first tier; a square screen, at exactly 1, takes the last.
constexpr LayoutTier Tiers[] = {
    {0.57f, 750, 2, 1.0f, 20, DisplayMode::Portrait},
    {1.0f, 1125, 3, 1.5f, 21, DisplayMode::Portrait},
    {Infinity, 1875, 5, 1.5f, 25, DisplayMode::Landscape},
};

// At least one pixel each way, since callers divide by it.
Vec2 ScreenSize() {
    return glm::max(Screen::Instance().Size, 1);
}

}  // namespace

void ScreenSystem::UpdateSafeArea(float canvasBaseWidth, float canvasBaseHeight) {
    const Vec2 screen = ScreenSize();
    const float unitsPerPixel = std::max(canvasBaseWidth / screen.x, canvasBaseHeight / screen.y);
    const Insets unsafe = Screen::Instance().Unsafe;
    // The upper right corner is negated because offsets there point inwards when negative. At 0.5
    // units per pixel, a top inset of 100 pixels is stored as -50.
    MainBus::Get<AppModel>().SafeOffset = Rect::FromCorners(Vec2(unsafe.Left, unsafe.Bottom) * unitsPerPixel,
                                                            Vec2(unsafe.Right, unsafe.Top) * -unitsPerPixel);
    MainBus::SendEvent(ComEventSafeAreaChanged{});
}

void MainCanvasController::OnCreate() {
    const float aspect = ScreenSize().x / ScreenSize().y;
    const LayoutTier& tier =
        *std::ranges::find_if(Tiers, [aspect](const auto& each) { return aspect < each.AspectLimit; });
    GetNode().GetOrAdd<Canvas>().SetReferenceResolution({tier.ReferenceWidth, ReferenceHeight});
    MainBus::Get<AppModel>().UpdateCanvasData(tier.ReferenceWidth, ReferenceHeight, tier.LevelsPerRow, tier.Mode,
                                              tier.GamingScale, tier.ListPadding);
}

void SafeAreaController::OnCreate() {
    MainBus::Event<ComEventSafeAreaChanged>().Connect(this, [this](auto) { ApplySafeArea(); });
}

void SafeAreaController::ApplySafeArea() {
    Node& node = GetNode();
    const Rect safe = MainBus::Get<AppModel>().SafeOffset;
    const float direction = _options.Reversal ? -1 : 1;
    // An ignored edge keeps the offset the node already has.
    Vec2 lowerLeft = _options.IgnoreBottom ? node.OffsetMin() : safe.Min() * direction;
    Vec2 upperRight = _options.IgnoreTop ? node.OffsetMax() : safe.Max() * direction;
    // The half options replace what was chosen above, but not on nodes with "UILayer" in their
    // name. A stored top of -50 becomes 25, half the inset beyond the parent's edge.
    if (node.Name.find("UILayer") == std::string::npos) {
        lowerLeft = _options.BottomReversalHalf ? safe.Min() * -0.5f : lowerLeft;
        upperRight = _options.TopReversalHalf ? safe.Max() * -0.5f : upperRight;
    }
    node.SetOffsets(lowerLeft, upperRight);
}

}  // namespace Velloran
