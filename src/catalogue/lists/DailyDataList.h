#pragma once

#include "catalogue/lists/PagedLevelList.h"

namespace Velloran {

/// What a cell of the daily grid stands for.
enum class DailyCell {
    Picture,
    MonthHeader,     ///< Its `LevelOnlineDate` is that of the month's first picture.
    MonthFiller,     ///< Completes the last row of a month.
    HeaderFiller,    ///< Completes a header's row.
    FirstRowFiller,  ///< Beside today's picture.
};

/// The daily pictures, newest first, laid out as the cells of a grid: today's picture alone in the first row, then for
/// each month a header row and its pictures. Cells that are no picture are entries with a special uuid; see `CellOf`.
/// Owned by `DailyModel`. Main thread only.
class DailyDataList : public PagedLevelList {
public:
    static constexpr int UsualFetchCount = 50;

    explicit DailyDataList(int fetchCount = UsualFetchCount);

    static DailyCell CellOf(const LevelData& entry);

private:
    std::string CacheKey() const override;
    GetRequestPtr PageRequest(int count, int offset) override;
    LocalTime FirstFetchTime() const override;
    void Append(const LibraryLevelStruct& record) override;
    void Clear() override;
    void OnFetchSucceeded(ByteView answer) override;

    void AppendPlaceholder(DailyCell cell);
    void CompleteRow(DailyCell filler);

    /// From 1 to 12; 0 before the first header.
    int _lastMonth = 0;
};

}  // namespace Velloran
