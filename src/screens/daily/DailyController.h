#pragma once

#include "engine/core/DateTime.h"
#include "screens/grid/PictureGrid.h"
#include "screens/shared/HomePageController.h"

namespace Velloran {

/// The templates of the calendar's cells, besides the tile.
namespace DailyTemplate {
inline constexpr char Today[] = "TodayItem";
inline constexpr char TodayFiller[] = "TodayEmpty";
inline constexpr char Month[] = "MonthItem";
inline constexpr char MonthFiller[] = "MonthEmpty";
inline constexpr char PictureFiller[] = "LevelEmpty";
}  // namespace DailyTemplate

/// The heading above a month's pictures.
class DailyMonthItem : public Component {
public:
    explicit DailyMonthItem(Handle<Text> textMonth) : _textMonth(std::move(textMonth)) {}

    void SetMonth(const DateParts& date, bool showYear);

private:
    Handle<Text> _textMonth;
};

/// The home page with today's picture and the earlier ones, month by month. It fills itself when it is first shown.
class DailyController : public HomePageController {
public:
    struct Parts {
        Handle<StaggeredGridView> Grid;
        Handle<ListFooter> Footer;
        Handle<Button> Setting;
    };

    explicit DailyController(Parts parts) : _parts(std::move(parts)) {}

private:
    void OnStart() override { Build(); }
    void OnEnable() override;

    Task<> Build();
    void InitDailyList();
    ListItem* OnGetItemByItemIndex(int index);
    ListItem& NewCell(const LevelDataPtr& entry, int index);
    ListItem& NewTile(const char* templateName, const LevelDataPtr& level, int index);
    ListItem& NewMonthFiller(int index);
    void OnListLoadCompleted();
    bool CheckItemExposed(int top, int bottom) const;

    Parts _parts;
    /// When the grid was built.
    DateParts _todayDate;
    int _itemCountPerRow = 2;
};

void BuildDailyPage(Node& root);

}  // namespace Velloran
