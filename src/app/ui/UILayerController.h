#pragma once

#include <map>
#include <string>
#include <vector>

#include "app/ui/UIBaseController.h"
#include "app/ui/UIEvents.h"
#include "engine/scene/Templates.h"

namespace Velloran {

class NavigationController;

/// Owns the panels: loads each on its first show, puts it on its layer, and carries out the events of UIEvents.h. It
/// also switches the home pages and takes the back key. One sits in the main scene. Main thread only.
class UILayerController : public Component {
public:
    struct Parts {
        Handle<Node> MainLayer;
        Handle<Node> GameLayer;
        Handle<Node> PopupLayer;
        Handle<NavigationController> Navigation;
    };

    explicit UILayerController(Parts parts) : _parts(std::move(parts)) {}

    /// Null until the main scene is up.
    static UILayerController* Instance();

    /// The live panel of that type, shown or not; or null.
    UIBaseController* GetUIController(PageType pageType) const;
    bool IsHasPopupView() const { return !_parts.PopupLayer->Children().empty(); }

    /// Loads the panel into `layer` if need be, and announces it. A `type` other than 0 chooses a transition.
    Task<> ShowUI(PageType target, Handle<Node> layer, std::vector<Action> onCompleted = {}, bool needShow = true,
                  int type = 0);
    Task<> HideUI(PageType target, Action onCompleted = {}, int type = 0);
    void Close(PageType target) { HideUI(target); }
    /// Dropped while another switch runs.
    Task<> SwitchHomePage(PageType target);
    void TaskCloseAllPopup();
    /// Offers the rating prompt when it is due.
    void CheckScoreGuidance();
    /// The back key.
    void TryBack();

private:
    void OnCreate() override;
    Task<> OpenHomePages();
    Task<> Route(ComEventShowUI event);
    Task<> ShowForDeepLink(ComEventDeepLinkShowUI event);
    void ShowMainPage();
    void HideMainPage();
    void SelectHomePage(PageType page);
    Task<> LoadPanel(PageType target, Handle<Node> layer);
    Task<> WaitExitGame();

    Parts _parts;
    std::map<PageType, WeakHandle<UIBaseController>> _panels;
    /// The last load of each panel, which the shows that come while it runs share.
    std::map<PageType, Task<>> _loads;
    bool _lockSwitchHomePage = false;
    bool _wannaQuit = false;
};

}  // namespace Velloran
