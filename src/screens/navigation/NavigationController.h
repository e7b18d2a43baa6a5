#pragma once

#include "app/ui/UIBaseController.h"
#include "engine/ui/controls/Button.h"
#include "screens/shared/TabLook.h"

namespace Velloran {

/// One button of the navigation bar.
class NavigationButtonController : public Component {
public:
    NavigationButtonController(Handle<Button> button, Handle<Node> icon, TabLook look)
        : _button(std::move(button)), _icon(std::move(icon)), _look(std::move(look)) {}

    Signal<>& Clicked() const { return _button->Clicked; }
    void Select(bool isSelected, bool immediate = false);

private:
    void OnCreate() override { Select(false, true); }

    Handle<Button> _button;
    Handle<Node> _icon;
    TabLook _look;
};

/// The bar below the home pages. It is part of the main scene, where `UILayerController` shows, hides and steers it.
/// Main thread only.
class NavigationController : public UIBaseController {
public:
    struct Parts {
        Handle<NavigationButtonController> Library;
        Handle<NavigationButtonController> Daily;
        Handle<NavigationButtonController> Gallery;
    };

    explicit NavigationController(Parts parts) : _parts(std::move(parts)) {}

    /// Marks a home page's button and reports the page as seen; any other page changes nothing.
    void SelectButton(PageType pageType);

private:
    /// Unlike a panel, the bar starts visible.
    void OnCreate() override {}
    void OnStart() override { WireButtons(); }
    Task<> WireButtons();

    Parts _parts;
};

/// Docks the node at the bottom of its parent and makes it the bar.
NavigationController& BuildNavigation(Node& root);

}  // namespace Velloran
