/*
 * Lays out the library page and hands its parts to LibraryController. The header, banners, tabs
 * and pager lie in one scrolling content node, so that they move together. Sizes that depend on
 * data or on the screen are only provisional here: the controller calls BuildBannerTiles for the
 * banner strip, and afterwards places the tabs, the pager and the content's height.
 */
#include "app/MainBus.h"
#include "app/state/AppModel.h"
#include "engine/core/Application.h"
#include "engine/ui/Widgets.h"
#include "screens/library/LevelListController.h"
#include "screens/library/LibraryController.h"
#include "screens/shared/SmallWidgets.h"

namespace Velloran {
namespace {

using namespace Widgets;

constexpr float TabStripHeight = 88;
constexpr float BackgroundHeight = 520;
constexpr float BannerAspect = 2.5f;
/// A phone shows one banner, and this much of the next.
constexpr float NextBannerPeek = 48;

/// A strip that scrolls sideways, and hands upright drags to the page.
ScrollView& BuildStrip(Node& node, NestedScrollView& page) {
    TouchArea(node);
    ScrollView& strip = node.Add<ScrollView>(node.AddChild("Content").DockLeft(0));
    strip.Vertical = false;
    node.Add<DragEventTransfer>().AddTarget(page);
    return strip;
}

}  // namespace

void BuildLibraryPage(Node& root) {
    Image& background = Fill(root.AddChild("Background").DockTop(BackgroundHeight), Theme::White);
    background.SetGradient(Gradient{Theme::AccentSoft, Theme::Page});

    Node& body = HomeLayout::BuildBody(root);
    Node& content = PictureGrid::BuildViewport(body).DockTop(body.Height());
    NestedScrollView& main = body.Add<NestedScrollView>(content);
    main.Horizontal = false;
    main.Movement = MovementType::Clamped;

    Node& header = content.AddChild("Header").DockTop(HomeLayout::HeaderHeight);
    // Initialisers in braces run in the order they are written, so the children are added as
    // banners, tabs, pager, after the header above.
    LibraryController::Parts parts{
        .MainScroll = main,
        .Header = header.Add<CanvasGroup>(),
        .Banners = BuildStrip(content.AddChild("Banners").DockTop(0, {.Top = HomeLayout::HeaderHeight}), main),
        .Tabs = BuildStrip(content.AddChild("Tabs").DockTop(TabStripHeight), main),
        .Pager = PictureGrid::BuildPager(content.AddChild("Pager").DockBottom(0), BuildLevelList),
        .Setting = HomeLayout::BuildHeader(header, Application::Instance().ProductName),
        .ThemeBackground = background,
    };
    parts.Tabs->WheelTurnsSideways = true;
    root.Add<LibraryController>(std::move(parts));
}

std::vector<Handle<BannerItemController>> BuildBannerTiles(ScrollView& strip, int count) {
    const AppModel& app = MainBus::Get<AppModel>();
    const float margin = app.ListPadding + TileInset;
    const float gap = 2 * TileInset;
    const float room = strip.GetNode().Width() - 2 * margin;
    const int sideBySide = app.LevelsPerRow > 2 ? 2 : 1;
    // With a margin of 32, a gap of 16 and a strip 1080 wide, the room is 1016. One column with
    // three banners gives 1016 + 16 - 48 - 16 = 968, and a single banner fills all 1016. Two
    // columns with two banners give 500 each, which with their gap make 1016 again.
    const float width = (room + gap - (count > sideBySide ? NextBannerPeek : 0)) / sideBySide - gap;
    const Vec2 size(width, std::round(width / BannerAspect));

    std::vector<Handle<BannerItemController>> tiles;
    for (int index = 0; index < count; ++index) {
        Node& node =
            strip.Content().AddChild("Banner").Place(Anchor::TopLeft, size, {margin + index * (width + gap), 0});
        tiles.emplace_back(BuildBannerItem(node));
    }
    // There is no gap after the last tile: three tiles of 968 give 64 + 3 * 984 - 16 = 3000.
    strip.Content().SetWidth(2 * margin + count * (width + gap) - gap);
    // Without banners the strip has no height, and the tabs move up to the header.
    strip.GetNode().SetHeight(count > 0 ? size.y + Theme::Gap : 0);
    return tiles;
}

}  // namespace Velloran
