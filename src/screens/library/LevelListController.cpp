/*
 * Binds one pager page to a category and keeps its grid in step with the list behind it. SetData
 * sets the grid up, and from then on the grid asks OnGetItemByItemIndex for its cells. Scrolling
 * writes the position into the category's list, where the next SetData for that category finds it
 * again. BuildLevelList makes the nodes, and adds the controller last because it takes the grid
 * and the footer.
 */
#include "screens/library/LevelListController.h"

#include "engine/core/Time.h"

namespace Velloran {
namespace {

constexpr int RefreshFrameInterval = 20;
constexpr char RowFiller[] = "EmptyBig";
constexpr char LastCell[] = "Empty";

}  // namespace

void LevelListStaggered::SetDragEvents(WeakHandle<NestedScrollView> mainScroll, WeakHandle<ListView> pager) {
    _mainScroll = std::move(mainScroll);
    _parentScroll = std::move(pager);
}

void LevelListStaggered::OnInitializePotentialDrag(const PointerEvent& event) {
    _mainScroll.Lock()->OnInitializePotentialDrag(event);
}

void LevelListStaggered::BeginUprightDrag(const PointerEvent& event) {
    const Handle<NestedScrollView> main = _mainScroll.Lock();
    // The pages share one main scroll view, so it has to be pointed at this grid before the drag
    // begins. Otherwise the drag would go on into whichever grid was set last.
    main->SetChild(Nested());
    main->OnBeginDrag(event);
}

void LevelListStaggered::UprightDrag(const PointerEvent& event) {
    _mainScroll.Lock()->OnDrag(event);
}

void LevelListStaggered::OnEndDrag(const PointerEvent& event) {
    _mainScroll.Lock()->OnEndDrag(event);
    PagedGridView::OnEndDrag(event);
}

void LevelListController::OnCreate() {
    PictureGrid::GuardTapsWhileScrolling(Scroll());
    Scroll().ValueChanged.Connect(this, [this](Vec2) { RecordScrollPosition(); });
}

void LevelListController::SetData(CategoryData categoryData, int index, Surroundings library) {
    const GridLayout layout = PictureGrid::Layout(ListFooter::Height);
    _categoryData = std::move(categoryData);
    _index = index;
    _library = std::move(library);
    // Set before Init, since ItemCount and the cell callback both read it.
    _itemCountPerRow = layout.Columns;
    _grid->SetDragEvents(_library.MainScroll, _library.Pager);
    _footer->Follow(_categoryData.LevelDataList);
    List().SetCompletedCallback(this, [this](bool) { OnListLoadCompleted(); });

    _grid->Init(ItemCount(), layout, [this](int item) { return OnGetItemByItemIndex(item); }, PictureGrid::Distances);
    MoveLastPos();
    Scroll().UpdateByParent();
}

void LevelListController::MoveLastPos() {
    _grid->MoveToPosition(List().ScrollPosition);
}

ListItem* LevelListController::OnGetItemByItemIndex(int index) {
    if (const LevelDataPtr level = List().GetLevelData(index)) {
        ListItem& item = _grid->NewItem(PictureGrid::TileTemplate);
        PictureGrid::TileOf(item).ShowItem(level, ShowInPage::Library, _categoryData.Name, index,
                                           [this](int top, int bottom) { return CheckItemExposed(top, bottom); });
        return &item;
    }
    const int count = List().GetLevelDataListCount();
    // With 7 pictures in 3 columns and 2 cells missing from the last row, rowsEnd is 9. Items 7
    // and 8 are fillers, item 9 is the closing cell, and anything beyond gets null.
    const int rowsEnd = count + PictureGrid::MissingFromLastRow(count, _itemCountPerRow);
    return index > rowsEnd ? nullptr : &_grid->NewItem(index < rowsEnd ? RowFiller : LastCell);
}

void LevelListController::OnListLoadCompleted() {
    _grid->SetItemCount(ItemCount(), false);
    _grid->RefreshShownItems();
}

void LevelListController::OnUpdate() {
    // OnEnable sets the flag, and the refresh waits for the next frame number divisible by 20:
    // enabled in frame 41, the grid refreshes in frame 60. The flag is cleared first, so one
    // enabling gives one refresh.
    if (_isRefreshList && Time::FrameCount() % RefreshFrameInterval == 0) {
        _isRefreshList = false;
        _grid->RefreshShownItems();
    }
}

bool LevelListController::CheckItemExposed(int top, int bottom) const {
    if (!_library.IsShowing(_index)) {
        return false;
    }
    const float headerGone = _library.MainScroll.Lock()->Content().AnchoredPosition().y;
    const float scrolled = Scroll().Content().AnchoredPosition().y;
    // The whole tile must lie in the visible stretch. With a page 1500 high, 400 of header and
    // banners and the grid scrolled by 100, that stretch is 100 to 1200; once the main view has
    // scrolled by 400 it is 100 to 1600.
    return scrolled <= top && GetNode().Height() + headerGone - _library.NoneExposeHeight + scrolled >= bottom;
}

void LevelListController::RecordScrollPosition() {
    // List() dereferences the pointer, so a scroll event without a category must stop here.
    if (IsActiveAndEnabled() && _categoryData.LevelDataList) {
        List().ScrollPosition = Scroll().Content().AnchoredPosition().y;
        List().ScrollHeight = Scroll().Content().Height();
    }
}

void BuildLevelList(Node& root) {
    auto& grid = PictureGrid::Build<LevelListStaggered, NestedScrollView>(root);
    grid.AddTemplate(RowFiller, [](Node&) {});
    grid.AddTemplate(LastCell, [](Node& cell) { cell.SetHeight(1); });
    root.Add<LevelListController>(grid, ListFooter::Build(grid.Scroll().Content()));
}

}  // namespace Velloran
