#pragma once

#include <string>

namespace Velloran {

/// Names a panel; its template is "UI/" followed by the name.
enum class PageType {
    None = 0,
    Library = 1,
    Daily = 2,
    Gallery = 3,
    Loading = 4,
    Game = 5,
    Result = 6,
    Setting = 7,
    Highlight = 10,
    LeaveConfirm = 11,
    TreasureChest = 12,
    ScoreGuidance = 13,
    Watermark = 14,
    Achievement = 15,
    Continue = 16,
    RestartConfirm = 17,
    DeleteConfirm = 18,
    AnimationGetItem = 19,
};

/// The kind of list that a picture tile sits in.
enum class ShowInPage { Library, Daily, My };

constexpr bool IsHomePage(PageType page) {
    return page == PageType::Library || page == PageType::Daily || page == PageType::Gallery;
}

// The value's name, or its number when it has none.
std::string ToString(PageType page);
std::string ToString(ShowInPage page);

}  // namespace Velloran
