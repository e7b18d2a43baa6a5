#pragma once

#include <array>

#include "screens/grid/PictureGrid.h"
#include "screens/shared/HomePageController.h"
#include "screens/shared/TabLook.h"

namespace Velloran {

/// One of the gallery's two grids. It has no scroll view around it to drive its own, so it does that itself.
class GalleryLevelListController : public PagedGridView, public WheelHandler {
public:
    using PagedGridView::PagedGridView;

    /// Shown while the grid has no picture.
    Handle<Node> EmptyState;

    void SetDragEvents(WeakHandle<ListView> pager) { _parentScroll = std::move(pager); }
    bool OnWheel(const WheelEvent& event) override { return Nested().OnWheelForce(event); }

private:
    void BeginUprightDrag(const PointerEvent& event) override { Nested().OnBeginDragForce(event); }
    void OnUpdate() override { Nested().UpdateByParent(); }
};

/// The button for one of the gallery's two pages.
class GallerySwitcherController : public Component {
public:
    GallerySwitcherController(Handle<Button> button, TabLook look)
        : _button(std::move(button)), _look(std::move(look)) {}

    void Init(Action onClick, bool defaultSelected);
    void Select(bool isSelected);

private:
    Handle<Button> _button;
    TabLook _look;
};

/// Has its node swell and shrink for as long as it is in view.
class GalleryEmptyAnimationController : public Component {
private:
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override { _sequence.Pause(); }

    Tween _sequence;
};

/// The home page with the player's own works: those in progress, and the completed ones.
class GalleryController : public HomePageController {
public:
    static constexpr int InProgressPage = 0;
    static constexpr int CompletedPage = 1;
    static constexpr int PageCount = 2;

    struct Parts {
        Handle<ListView> Pager;
        Handle<Button> Setting;
        std::array<Handle<GallerySwitcherController>, PageCount> Switchers;
    };

    explicit GalleryController(Parts parts) : _parts(std::move(parts)) {}

private:
    void OnCreate() override;
    void OnStart() override;

    Task<> FollowWorks();
    void InitSwitcher();
    void InitGalleryList();
    ListItem* OnGetGalleryListItem(int page);
    ListItem* OnGetItemByIndex(int page, int index);
    void OnGalleryListSwitch(int nearestPage);
    void OnRefreshGalleryList();
    void UpdateListEmptyImage();

    Parts _parts;
    /// Each is empty until the pager has asked for its page.
    std::array<Handle<GalleryLevelListController>, PageCount> _lists;
};

void BuildGalleryPage(Node& root);
/// Adds what that page of the gallery shows while it has no picture.
Node& BuildGalleryEmptyState(Node& list, int page);

}  // namespace Velloran
