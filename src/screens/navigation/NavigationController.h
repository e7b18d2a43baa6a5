#pragma once

#include "app/ui/UIBaseController.h"

namespace Velloran {

/// The bar at the bottom that switches between the home pages.
class NavigationController : public UIBaseController {
public:
    // TODO: mark the tab and send its event.
    void SelectButton(PageType /*pageType*/) {}
};

// TODO: build the bar, shown.
inline NavigationController& BuildNavigation(Node& root) {
    return root.Add<NavigationController>();
}

}  // namespace Velloran
