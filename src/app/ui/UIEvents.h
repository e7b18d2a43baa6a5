#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/ui/PageType.h"
#include "engine/core/Signal.h"

namespace Velloran {

struct LevelData;

// The events by which pages are opened and told things: `MainBus::SendEvent(ComEventShowUI{PageType::Setting})`.

struct ComEventShowUI {
    Velloran::PageType PageType{};
    /// Each panel says what its callbacks mean.
    std::vector<Action> OnCompleted;
};

struct ComEventHideUI {
    Velloran::PageType PageType{};
    Action OnCompleted;
};

/// Shows the current home page with the navigation bar, and the rating prompt when that is due.
struct ComEventShowMainPage {};

/// Hides the current home page with the navigation bar.
struct ComEventHideMainPage {};

/// Closes the popups and, a moment later, shows the page.
struct ComEventDeepLinkShowUI {
    Velloran::PageType PageType{};
};

/// Hides every panel but the home pages and the painting page.
struct ComEventCloseAllPopup {};

struct ComEventShowToast {
    std::string Message;
    float Duration = 0;
};

/// Moves the library to the category with this uuid.
struct ComEventGoCategory {
    std::string Uuid;
};

/// Has the library insert recommended pictures into the category of this name.
struct ComEventInsertRecommend {
    std::string Category;
    std::vector<std::shared_ptr<LevelData>> Levels;
    int Position = 0;
};

/// `AppModel::SafeOffset` was computed anew.
struct ComEventSafeAreaChanged {};

}  // namespace Velloran
