/*
 * Builds the calendar page: the body, the grid with its cell templates, the header, and the
 * controller that receives them as parts. The grid has to exist before the footer, which is built
 * into its scroll content. The templates are registered under the names that the controller later
 * asks for, so a name missing here would leave it without a cell to create.
 */
#include "app/MainBus.h"
#include "app/state/AppModel.h"
#include "engine/core/Translation.h"
#include "engine/ui/Widgets.h"
#include "screens/daily/DailyController.h"

namespace Velloran {
namespace {

constexpr float MonthHeight = 88;

float TodayHeight() {
    constexpr float onPhones = 432;
    constexpr float onWiderScreens = 520;
    return MainBus::Get<AppModel>().LevelsPerRow > 2 ? onWiderScreens : onPhones;
}

/// Has today's cell span all the columns.
class DailyTodaySizeController : public Component {
    void OnCreate() override {
        // The parent's width less the list padding on both sides: 720 with a padding of 24 leaves
        // 672.
        GetNode().SetWidth(GetNode().Parent()->Width() - 2 * MainBus::Get<AppModel>().ListPadding);
    }
};

void BuildToday(Node& cell) {
    cell.SetHeight(TodayHeight()).Add<DailyTodaySizeController>();
    BuildTodayItem(cell);
}

void BuildMonth(Node& cell) {
    Node& label = cell.SetHeight(MonthHeight).AddChild("Month").Stretch({.Left = TileInset, .Top = Theme::GapLarge});
    cell.Add<DailyMonthItem>(Widgets::Label(label, "", Theme::Title.Sized(36), HorizontalAlign::Left));
}

}  // namespace

void BuildDailyPage(Node& root) {
    Node& body = HomeLayout::BuildBody(root);
    // The calendar begins one gap above the header's lower edge, so the two overlap by that much.
    Node& calendar = body.AddChild("Calendar").Stretch({.Top = HomeLayout::HeaderHeight - Theme::Gap});
    auto& grid = PictureGrid::Build<StaggeredGridView, ScrollView>(calendar);
    grid.AddTemplate(DailyTemplate::Today, BuildToday);
    // Takes its height from the same function as today's cell, which keeps the two equal on phones
    // and wider screens.
    grid.AddTemplate(DailyTemplate::TodayFiller, [](Node& cell) { cell.SetHeight(TodayHeight()); });
    grid.AddTemplate(DailyTemplate::Month, BuildMonth);
    grid.AddTemplate(DailyTemplate::MonthFiller, [](Node& cell) { cell.SetHeight(MonthHeight); });
    grid.AddTemplate(DailyTemplate::PictureFiller, [](Node&) {});
    Node& header = body.AddChild("Header").DockTop(HomeLayout::HeaderHeight);
    root.Add<DailyController>(DailyController::Parts{
        .Grid = grid,
        .Footer = ListFooter::Build(grid.Scroll().Content()),
        .Setting = HomeLayout::BuildHeader(header, Translate("daily/title")),
    });
}

}  // namespace Velloran
