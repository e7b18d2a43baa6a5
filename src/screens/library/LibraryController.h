#pragma once

#include <vector>

#include "app/ui/UIEvents.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/lists/ListView.h"
#include "screens/library/LibraryItems.h"
#include "screens/scrolling/NestedScrollView.h"
#include "screens/shared/HomePageController.h"

namespace Velloran {

/// The home page with the banners and a grid of pictures for each category. It fills itself once the launch has
/// succeeded.
class LibraryController : public HomePageController {
public:
    struct Parts {
        /// Its content holds the four parts below, from top to bottom.
        Handle<NestedScrollView> MainScroll;
        Handle<CanvasGroup> Header;
        Handle<ScrollView> Banners;
        Handle<ScrollView> Tabs;
        Handle<ListView> Pager;
        Handle<Button> Setting;
        Handle<Image> ThemeBackground;
    };

    explicit LibraryController(Parts parts) : _parts(std::move(parts)) {}

    /// -1 until the page is built.
    int CurrentCategoryIndex() const { return _currentCategoryIndex; }

private:
    void OnCreate() override;
    void OnStart() override { Build(); }

    Task<> Build();
    void InitBanners();
    void MainInit();
    void InitCategory();
    void InitLevelList();
    void CheckForYou();

    ListItem* OnLevelItemUpdate(int index);
    bool IsListShowing(int index) const { return index == _currentCategoryIndex; }
    void OnMainScroll(Vec2 position);
    void OnClickCategory(int index);
    void SetLevelListFocus(int index);
    void OnLevelListSnap(int index);
    void SetCategoryFocus(int index);
    void SetCategoryScrollTo(const Node& tab);

    void OnComEventGoCategory(const ComEventGoCategory& event);
    Task<> OnComEventInsertRecommend(ComEventInsertRecommend event);
    void OnRefreshLibrary();

    Parts _parts;
    std::vector<Handle<CategoryItemController>> _categoryItems;
    int _currentCategoryIndex = -1;
    /// The height of the header and the banners.
    int _noneExposeHeight = 0;
    TaskSource<> _libraryReady;
};

void BuildLibraryPage(Node& root);
/// Gives the strip its height, for `count` banners, and returns their tiles.
std::vector<Handle<BannerItemController>> BuildBannerTiles(ScrollView& strip, int count);

}  // namespace Velloran
