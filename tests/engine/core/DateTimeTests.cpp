/*
 * Checks that date texts are read strictly, written back unchanged and capped at year 9999.
 */
#include <gtest/gtest.h>

#include "engine/core/DateTime.h"

namespace Velloran {
namespace {

TEST(DateTime, ReadsOnlyTheSortableForm) {
    // 53 seconds before 1709251200, the midnight that begins 1 March 2024, with no zone shift.
    EXPECT_EQ(ParseSortable("2024-02-29T23:59:07"), LocalTimeFromSeconds(1709251147));
    EXPECT_EQ(FormatSortable(*ParseSortable("0001-01-01T00:00:00")), "0001-01-01T00:00:00");
    EXPECT_EQ(FormatSortable(LocalTimeFromSeconds(INT64_MAX)), "9999-12-31T23:59:59");
    for (const char* text :
         {"", "2023-02-29T00:00:00", "2024-01-01T24:00:00", "2024-1-1T1:1:1", "2024-01-01T00:00:00Z"}) {
        EXPECT_FALSE(ParseSortable(text)) << text;
    }
}

}  // namespace
}  // namespace Velloran
