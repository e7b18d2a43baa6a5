#pragma once

#include <functional>

#include "catalogue/lists/LibraryModel.h"
#include "screens/grid/PictureGrid.h"

namespace Velloran {

/// A category's grid. Upright drags go to the library's main scroll view, which moves the header first and then this
/// grid, as its child.
class LevelListStaggered : public PagedGridView {
public:
    using PagedGridView::PagedGridView;

    void SetDragEvents(WeakHandle<NestedScrollView> mainScroll, WeakHandle<ListView> pager);

    void OnInitializePotentialDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    void BeginUprightDrag(const PointerEvent& event) override;
    void UprightDrag(const PointerEvent& event) override;

    WeakHandle<NestedScrollView> _mainScroll;
};

/// One page of the library's pager: the pictures of a category. Owned by the pager, which reuses it for other
/// categories. Main thread only.
class LevelListController : public Component {
public:
    /// What a page needs of the library around it.
    struct Surroundings {
        WeakHandle<NestedScrollView> MainScroll;
        WeakHandle<ListView> Pager;
        /// Whether the category of that index is the selected one.
        std::function<bool(int)> IsShowing;
        /// The height of the header and the banners.
        int NoneExposeHeight = 0;
    };

    LevelListController(Handle<LevelListStaggered> grid, Handle<ListFooter> footer)
        : _grid(std::move(grid)), _footer(std::move(footer)) {}

    /// Shows the category where the player left it.
    void SetData(CategoryData categoryData, int index, Surroundings library);
    NestedScrollView& Scroll() const { return _grid->Nested(); }

private:
    void OnCreate() override;
    void OnEnable() override { _isRefreshList = _grid->IsInitialised(); }
    void OnUpdate() override;

    LevelDataList& List() const { return *_categoryData.LevelDataList; }
    int ItemCount() const { return _itemCountPerRow + List().GetLevelDataListCount(); }
    ListItem* OnGetItemByItemIndex(int index);
    void OnListLoadCompleted();
    bool CheckItemExposed(int top, int bottom) const;
    void RecordScrollPosition();
    void MoveLastPos();

    Handle<LevelListStaggered> _grid;
    Handle<ListFooter> _footer;
    CategoryData _categoryData;
    Surroundings _library;
    int _index = 0;
    int _itemCountPerRow = 2;
    bool _isRefreshList = false;
};

void BuildLevelList(Node& root);

}  // namespace Velloran
