/*
 * The first claim on a folder gets the lock, and later claims leave their links, even empty ones,
 * with its holder and come back without a lock.
 */
#include <gmock/gmock.h>

#include "platform/desktop/DataFolderLock.h"
#include "support/Fakes.h"

namespace Velloran {
namespace {

TEST(DataFolderLock, LaterStartsHandOverTheirLinksUntilTheHolderEnds) {
    const TemporaryFolder temporary;
    const Path folder = temporary.Location() / "data";
    auto first = DataFolderLock::ClaimOrHandOver(folder, "own link");
    ASSERT_TRUE(first && *first);
    for (const char* link : {"com.tintworks://open?type=page&id=daily", ""}) {
        const auto later = DataFolderLock::ClaimOrHandOver(folder, link);
        EXPECT_TRUE(later && !*later);
    }
    EXPECT_THAT((*first)->TakeLinks(), testing::ElementsAre("com.tintworks://open?type=page&id=daily", ""));

    first->reset();
    EXPECT_TRUE(*DataFolderLock::ClaimOrHandOver(folder, ""));
    // No folder can be made below a file, so this is an error and not a handover.
    EXPECT_FALSE(DataFolderLock::ClaimOrHandOver(folder / ".lock" / "below a file", ""));
}

}  // namespace
}  // namespace Velloran
