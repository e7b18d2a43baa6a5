/*
 * Runs the library page: banners, a strip of category tabs, and a pager with one grid page for
 * each category. A tapped tab or a category event only moves the pager. The pager then reports its
 * nearest page, and that report alone changes the selected index and the highlighted tab, so taps
 * and swipes end on the same path. Recommendations that arrive early wait until Build completes
 * _libraryReady.
 */
#include "screens/library/LibraryController.h"

#include "app/MainBus.h"
#include "app/NotifyMgr.h"
#include "app/state/AppModel.h"
#include "app/state/ConfigModel.h"
#include "engine/tween/Tweens.h"
#include "screens/library/LevelListController.h"

namespace Velloran {
namespace {

/// A page is made only once it lies inside the viewport.
constexpr ListViewOptions PagerOptions{.Distances = {5, -1, 5, -1}, .SnapSpeedThreshold = 300, .SnapSmoothTime = 0.12f};
constexpr float TabScrollSeconds = 0.25f;
constexpr float TabStripPadding = 12;

// In the main scroll view's normalized position, which is 1 while all of the header shows.
constexpr float BackgroundFadeStart = 0.95f;
constexpr float HeaderFadeEnd = 0.2f;
constexpr float HeaderFadeLength = 0.2f;

constexpr float FaintestBackground = 0.3f;
constexpr float FaintestTappableHeader = 0.1f;

const std::vector<CategoryData>& Categories() {
    return MainBus::Get<LibraryModel>().CategoryData;
}

int CategoryCount() {
    return static_cast<int>(Categories().size());
}

}  // namespace

void LibraryController::OnCreate() {
    // The listener holds the page weakly, so a notice that comes after the page is gone does
    // nothing and the listener does not keep the page alive.
    NotifyMgr::Instance().Notify.AddListener(NotifyKey::LibraryCategoriesReplaced, [page = WeakHandle(*this)] {
        if (const Handle<LibraryController> alive = page.Lock()) {
            alive->OnRefreshLibrary();
        }
    });
    HomePageController::OnCreate();
    MainBus::Event<ComEventGoCategory>().Connect(this, &LibraryController::OnComEventGoCategory);
    MainBus::Event<ComEventInsertRecommend>().Connect(this, &LibraryController::OnComEventInsertRecommend);
}

Task<> LibraryController::Build() {
    co_await MainBus::FrameworkReady();
    _parts.Setting->Clicked.Connect(this, OnSettingClick);
    // The order matters. The banner strip gets its height here, MainInit measures that height, and
    // the pages made by InitLevelList are handed the result as NoneExposeHeight.
    InitBanners();
    MainInit();
    InitCategory();
    InitLevelList();
    CheckForYou();
    _libraryReady.Complete();
}

void LibraryController::InitBanners() {
    const std::vector<BannerData>& banners = MainBus::Get<LibraryModel>().BannerData;
    auto banner = banners.begin();
    for (const Handle<BannerItemController>& tile :
         BuildBannerTiles(*_parts.Banners, static_cast<int>(banners.size()))) {
        // Show is not awaited, so the banners load side by side and a slow one does not hold up
        // the rest.
        tile->Show(*banner++);
    }
}

void LibraryController::MainInit() {
    const float above = _parts.Header->GetNode().Height() + _parts.Banners->GetNode().Height();
    _noneExposeHeight = static_cast<int>(above);
    Node& tabs = _parts.Tabs->GetNode().SetAnchoredY(-above);
    _parts.Pager->GetNode().Stretch({.Top = above + tabs.Height()});
    // The content is taller than the view by the header, the banners and one unit. With 400 above
    // the tabs and a view 1600 high it becomes 2001, so the page can scroll by 401, enough to
    // bring the tabs to the top.
    _parts.MainScroll->Content().SetHeight(above + RoundToInt(_parts.MainScroll->GetNode().Height()) + 1);
    _parts.MainScroll->ValueChanged.Connect(this, &LibraryController::OnMainScroll);
}

void LibraryController::InitCategory() {
    Node& strip = _parts.Tabs->Content();
    float x = TabStripPadding;
    for (int index = 0; index < CategoryCount(); ++index) {
        Node& node = strip.AddChild("Tab " + Categories()[index].Name).DockLeft(0, {.Left = x});
        CategoryItemController& tab = BuildCategoryItem(node);
        tab.SetData(index, Categories()[index].DisplayName, [this](int tapped) { OnClickCategory(tapped); });
        _categoryItems.emplace_back(tab);
        // The tab's width is known only after SetData has fitted it to the name. Tabs 100 and 140
        // wide start at 12 and 112, and the strip ends up 264 wide with its padding.
        x += node.Width();
    }
    strip.SetWidth(x + TabStripPadding);
}

void LibraryController::InitLevelList() {
    // Connected before Init, so that a nearest page reported during Init is not missed.
    _parts.Pager->NearestItemChanged.Connect(this, &LibraryController::OnLevelListSnap);
    _parts.Pager->Init(CategoryCount(), [this](int index) { return OnLevelItemUpdate(index); }, PagerOptions);
}

void LibraryController::CheckForYou() {
    // The day itself still counts: with ForYouShowDays at 3, the page opens on the default
    // category up to day 3, and from day 4 the pager stays where Init left it.
    if (MainBus::Get<ConfigModel>().ForYouShowDays >= MainBus::Get<AppModel>().CurrentDay()) {
        _parts.Pager->MoveToItem(MainBus::Get<LibraryModel>().CategoryDefaultIndex);
    }
}

ListItem* LibraryController::OnLevelItemUpdate(int index) {
    if (index < 0 || index >= CategoryCount()) {
        return nullptr;
    }
    ListItem& page = _parts.Pager->NewItem(PictureGrid::PageTemplate);
    // The page may have shown another category before, so it is given everything anew. IsShowing
    // asks for the selected index at the time of the call, so its answer stays right after the
    // selection moves on.
    page.GetNode().Get<LevelListController>()->SetData(
        Categories()[index], index,
        {.MainScroll = _parts.MainScroll,
         .Pager = _parts.Pager,
         .IsShowing = [this](int category) { return IsListShowing(category); },
         .NoneExposeHeight = _noneExposeHeight});
    return &page;
}

void LibraryController::OnMainScroll(Vec2 position) {
    // Full at 0.95 and above, about half at 0.475, and held at 0.3 from 0.285 down.
    _parts.ThemeBackground->SetAlpha(std::clamp(position.y / BackgroundFadeStart, FaintestBackground, 1.0f));
    _parts.Header->SetAlpha((position.y - HeaderFadeEnd) / HeaderFadeLength);
    // The header's alpha is 1 at position 0.4, 0.5 at 0.3 and 0.1 at 0.22. Below that it lets
    // touches through, so nobody hits a button that can hardly be seen.
    _parts.Header->BlocksRaycasts = _parts.Header->Alpha() >= FaintestTappableHeader;
}

void LibraryController::OnClickCategory(int index) {
    if (index != _currentCategoryIndex) {
        SetLevelListFocus(index);
    }
}

void LibraryController::SetLevelListFocus(int index) {
    ListView& pager = *_parts.Pager;
    const int current = pager.NearestIndex();
    if (current < 0 || current == index || current >= CategoryCount()) {
        return;
    }
    // However far the target is, only the last page of the way slides.
    const int direction = index > current ? 1 : -1;
    // From 1 to 5 the pager jumps to 4 and slides on; from 5 to 1 it jumps to 2. From 1 to 2 the
    // jump would end on the current page, so the second argument is then the direction instead of
    // 0.
    pager.MoveToItem(index - direction, index - direction == current ? direction : 0);
    pager.SnapToItem(index, PictureGrid::MaxSnapSpeed);
}

void LibraryController::OnLevelListSnap(int index) {
    SetCategoryFocus(index);
    // So the wheel, and drags that start on the header, go on into the grid in view.
    if (const auto page = _parts.Pager->ShownItems().find(index); page != _parts.Pager->ShownItems().end()) {
        _parts.MainScroll->SetChild(page->second->GetNode().Get<LevelListController>()->Scroll());
    }
}

void LibraryController::SetCategoryFocus(int index) {
    if (index == _currentCategoryIndex) {
        return;
    }
    _currentCategoryIndex = index;
    for (int other = 0; other < std::ssize(_categoryItems); ++other) {
        _categoryItems[other]->SetSelected(other == index);
    }
    if (index < std::ssize(_categoryItems)) {
        SetCategoryScrollTo(_categoryItems[index]->GetNode());
    }
}

void LibraryController::SetCategoryScrollTo(const Node& tab) {
    Node& strip = _parts.Tabs->Content();
    const float visible = _parts.Tabs->GetNode().Width();
    const float centred = tab.OffsetMin().x + tab.Width() / 2 - visible / 2;
    _parts.Tabs->StopMovement();
    Tween::KillAllOf(strip);
    // A tab at 500, 120 wide, in a view of 400 asks for 360, but a strip 700 wide can move by 300
    // at most. The lower bound of 0 is applied last, so a strip narrower than its view stays at
    // the left edge.
    Tweens::AnchoredX(strip, -std::max(std::min(centred, strip.Width() - visible), 0.0f), TabScrollSeconds);
}

void LibraryController::OnComEventGoCategory(const ComEventGoCategory& event) {
    const auto category = std::ranges::find(Categories(), event.Uuid, &CategoryData::Uuid);
    if (category != Categories().end()) {
        OnClickCategory(static_cast<int>(category - Categories().begin()));
    }
}

// The event is taken by value because the coroutine may resume long after the sender's copy is
// gone. The category is looked up after the wait, in the list as it is then, and an unknown name
// is ignored.
Task<> LibraryController::OnComEventInsertRecommend(ComEventInsertRecommend event) {
    co_await _libraryReady.GetTask();
    const auto category = std::ranges::find(Categories(), event.Category, &CategoryData::Name);
    if (category != Categories().end()) {
        category->LevelDataList->SetInsertData(std::move(event.Levels), event.Position);
    }
}

void LibraryController::OnRefreshLibrary() {
    // Before InitLevelList there is nothing to update, since Init reads the current count itself.
    if (_parts.Pager->IsInitialised()) {
        _parts.Pager->SetItemCount(CategoryCount(), true);
    }
}

}  // namespace Velloran
