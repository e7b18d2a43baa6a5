/*
 * Fills the calendar grid with today's cell, the month headings, the pictures and the fillers
 * around them. Build waits for the framework, then InitDailyList sizes the grid and subscribes to
 * the list; each completed load renews the item count and the shown items. The grid asks
 * OnGetItemByItemIndex for a cell, which comes from the list's entry at that index or, past the
 * last entry, is a filler.
 */
#include "screens/daily/DailyController.h"

#include "app/MainBus.h"
#include "app/util/AppUtil.h"
#include "catalogue/lists/DailyModel.h"
#include "engine/core/Time.h"

namespace Velloran {
namespace {

constexpr float FirstRowFillerPadding = -15;

const std::shared_ptr<DailyDataList>& List() {
    return MainBus::Get<DailyModel>().DailyDataList;
}

}  // namespace

void DailyMonthItem::SetMonth(const DateParts& date, bool showYear) {
    const std::string month = AppUtil::GetMonthText(date.Month);
    _textMonth->SetText(showYear ? month + " - " + std::to_string(date.Year) : month);
}

Task<> DailyController::Build() {
    co_await MainBus::FrameworkReady();
    _parts.Setting->Clicked.Connect(this, OnSettingClick);
    InitDailyList();
}

void DailyController::InitDailyList() {
    const GridLayout layout = PictureGrid::Layout(ListFooter::Height);
    _itemCountPerRow = layout.Columns;
    _todayDate = SplitDate(Time::LocalNow());
    List()->SetCompletedCallback(this, [this](bool) { OnListLoadCompleted(); });
    _parts.Footer->Follow(List());
    PictureGrid::GuardTapsWhileScrolling(_parts.Grid->Scroll());
    // The extra row of indexes leaves room for the fillers that OnGetItemByItemIndex puts behind
    // the last entry.
    _parts.Grid->Init(
        _itemCountPerRow + List()->GetLevelDataListCount(), layout,
        [this](int index) { return OnGetItemByItemIndex(index); }, PictureGrid::Distances);
}

void DailyController::OnEnable() {
    _parts.Grid->RefreshShownItems();
}

ListItem* DailyController::OnGetItemByItemIndex(int index) {
    if (const LevelDataPtr entry = List()->GetLevelData(index)) {
        return &NewCell(entry, index);
    }
    const int count = List()->GetLevelDataListCount();
    // With 2 columns, 7 entries and one cell missing from the last row, rowsEnd is 8: index 7
    // becomes a picture filler and index 8 the closing month filler, the last of the 7 + 2
    // indexes. An index beyond rowsEnd gets no item.
    const int rowsEnd = count + PictureGrid::MissingFromLastRow(count, _itemCountPerRow);
    if (index < rowsEnd) {
        return &_parts.Grid->NewItem(DailyTemplate::PictureFiller);
    }
    return index == rowsEnd ? &NewMonthFiller(index) : nullptr;
}

ListItem& DailyController::NewCell(const LevelDataPtr& entry, int index) {
    // Position decides here, before the entry's own kind of cell is looked at.
    if (index == 0) {
        return NewTile(DailyTemplate::Today, entry, index);
    }
    switch (DailyDataList::CellOf(*entry)) {
        case DailyCell::MonthHeader: {
            ListItem& item = _parts.Grid->NewItem(DailyTemplate::Month);
            const DateParts date = SplitDate(LocalTimeFromSeconds(entry->LevelOnlineDate));
            // A month shows its year only if that differs from the year in which the grid was
            // built.
            item.GetNode().Get<DailyMonthItem>()->SetMonth(date, date.Year != _todayDate.Year);
            return item;
        }
        case DailyCell::MonthFiller:
            return _parts.Grid->NewItem(DailyTemplate::PictureFiller);
        case DailyCell::HeaderFiller:
            return NewMonthFiller(index);
        case DailyCell::FirstRowFiller:
            return _parts.Grid->NewItem(DailyTemplate::TodayFiller);
        case DailyCell::Picture:
            break;
    }
    return NewTile(PictureGrid::TileTemplate, entry, index);
}

ListItem& DailyController::NewTile(const char* templateName, const LevelDataPtr& level, int index) {
    ListItem& item = _parts.Grid->NewItem(templateName);
    PictureGrid::TileOf(item).ShowItem(level, ShowInPage::Daily, "Daily", index,
                                       [this](int top, int bottom) { return CheckItemExposed(top, bottom); });
    return item;
}

ListItem& DailyController::NewMonthFiller(int index) {
    ListItem& item = _parts.Grid->NewItem(DailyTemplate::MonthFiller);
    // With 2 columns, a filler at index 1 takes the padding of -15, and one at index 2 or later
    // takes 0.
    item.Padding = index < _itemCountPerRow ? FirstRowFillerPadding : 0;
    return item;
}

void DailyController::OnListLoadCompleted() {
    _parts.Grid->SetItemCount(_itemCountPerRow + List()->GetLevelDataListCount(), false);
    _parts.Grid->RefreshShownItems();
}

bool DailyController::CheckItemExposed(int top, int bottom) const {
    const float scrolled = _parts.Grid->Scroll().Content().AnchoredPosition().y;
    // The tile has to lie wholly within the view: with a scroll of 300 and a height of 1000, a top
    // of 320 and a bottom of 1280 pass, whereas a bottom of 1320 does not.
    return IsActiveAndEnabled() && scrolled <= top && _parts.Grid->GetNode().Height() + scrolled >= bottom;
}

}  // namespace Velloran
