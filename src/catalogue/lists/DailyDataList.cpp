/*
 * Lays the daily pictures out as grid cells while records are appended. `Append` compares a
 * record's month with the last one and puts in placeholder entries, so that a header and the
 * pictures after it start on new rows; `CellOf` later tells these entries from pictures by their
 * uuid. The layout depends on the order of the records and on the row length at the time of
 * appending.
 */
#include "catalogue/lists/DailyDataList.h"

#include <algorithm>
#include <array>

#include "app/MainBus.h"
#include "app/state/AppModel.h"
#include "app/state/PreferenceKeys.h"
#include "catalogue/api/ApiModel.h"
#include "engine/core/Time.h"

namespace Velloran {
namespace {

constexpr int Attempts = 10;

struct Placeholder {
    DailyCell Cell;
    std::string_view Uuid;
};

constexpr std::array<Placeholder, 4> Placeholders{{{DailyCell::MonthHeader, ""},
                                                   {DailyCell::MonthFiller, "0"},
                                                   {DailyCell::HeaderFiller, "00"},
                                                   {DailyCell::FirstRowFiller, "000"}}};

}  // namespace

DailyDataList::DailyDataList(int fetchCount)
    : PagedLevelList({.LogName = "DailyDataList",
                      .RequestName = "Get daily",
                      .LastFetchKey = PreferenceKey::LastFetchPrefix + std::string("Daily"),
                      .FetchCount = fetchCount}) {}

DailyCell DailyDataList::CellOf(const LevelData& entry) {
    const auto found = std::ranges::find(Placeholders, entry.LevelUuid, &Placeholder::Uuid);
    return found == Placeholders.end() ? DailyCell::Picture : found->Cell;
}

std::string DailyDataList::CacheKey() const {
    return MainBus::Get<ApiModel>().GetApiDailyListKey();
}

GetRequestPtr DailyDataList::PageRequest(int count, int offset) {
    const std::string url = MainBus::Get<ApiModel>().GetApiDailyListUrl(count, offset);
    _logger.Log("Get daily:" + url);
    return ApiModel::MakeRequest(url, Attempts);
}

LocalTime DailyDataList::FirstFetchTime() const {
    return Time::LocalNow();
}

void DailyDataList::Append(const LibraryLevelStruct& record) {
    const bool isFirst = _dataList.empty();
    // The date is taken as it is, so that a picture belongs to the same month in every time zone.
    const int month = SplitDate(LocalTimeFromSeconds(record.internet_calendar)).Month;
    // The first picture leaves `_lastMonth` at 0, so the second one gets a header even in the same
    // month. With two per row, 5 and 4 March give: picture, first-row filler, month header, header
    // filler, picture.
    if (!isFirst && std::exchange(_lastMonth, month) != month) {
        CompleteRow(DailyCell::MonthFiller);
        AppendPlaceholder(DailyCell::MonthHeader);
        _dataList.back()->LevelOnlineDate = record.internet_calendar;
        CompleteRow(DailyCell::HeaderFiller);
    }
    _dataList.push_back(LevelEntries::FindOrCreate(record));
    if (isFirst) {
        CompleteRow(DailyCell::FirstRowFiller);
    }
}

void DailyDataList::AppendPlaceholder(DailyCell cell) {
    _dataList.push_back(std::make_shared<LevelData>());
    // `cell` must be in the table; `Picture` is not, and the search would then have no entry to
    // point to.
    _dataList.back()->LevelUuid = std::ranges::find(Placeholders, cell, &Placeholder::Cell)->Uuid;
}

void DailyDataList::CompleteRow(DailyCell filler) {
    // At least 1, since a remainder by 0 is undefined. With 3 per row, 4 cells get 2 fillers, and
    // 6 get none.
    const int perRow = std::max(MainBus::Get<AppModel>().LevelsPerRow, 1);
    while (GetLevelDataListCount() % perRow != 0) {
        AppendPlaceholder(filler);
    }
}

void DailyDataList::Clear() {
    PagedLevelList::Clear();
    // Back to the state before a first header, so that a refilled list is laid out like a new one.
    _lastMonth = 0;
}

void DailyDataList::OnFetchSucceeded(ByteView answer) {
    _logger.Log(fmt::format("Get daily success{}", AsText(answer)));
}

}  // namespace Velloran
