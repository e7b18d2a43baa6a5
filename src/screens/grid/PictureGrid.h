#pragma once

#include <memory>

#include "engine/ui/lists/ListView.h"
#include "engine/ui/lists/StaggeredGridView.h"
#include "screens/grid/LevelItemController.h"
#include "screens/scrolling/NestedScrollView.h"

namespace Velloran {

class PagedLevelList;

/// What the picture grids of the home pages have in common.
namespace PictureGrid {

/// Tiles exist only just beyond the viewport, and a little further ahead than behind.
inline constexpr RecyclingDistances Distances{10, 5, 140, 130};
inline constexpr char TileTemplate[] = "LevelItem";
inline constexpr char PageTemplate[] = "ListItem";
/// In units a second, for a pager that a tab sends to a page.
inline constexpr float MaxSnapSpeed = 6800;

/// The columns and side padding of this screen's shape.
GridLayout Layout(float roomBelow);
/// Cells that the last row lacks.
int MissingFromLastRow(int count, int columns);
/// Keeps a tap that only stops a fast scroll from opening a picture.
void GuardTapsWhileScrolling(ScrollView& scroll);
/// Makes the node a horizontal pager whose `PageTemplate` is `page`.
ListView& BuildPager(Node& node, Template page);

inline LevelItemController& TileOf(const ListItem& item) {
    return *item.GetNode().Get<LevelItemController>();
}

/// Clips the node, has it take drags, and returns the content node inside it.
Node& BuildViewport(Node& node);

/// Makes the node a scrolling grid that knows the tile template.
template <class Grid, class Scroll>
Grid& Build(Node& node) {
    Grid& grid = node.Add<Grid>(node.Add<Scroll>(BuildViewport(node)));
    grid.AddTemplate(TileTemplate, BuildLevelItem);
    return grid;
}

}  // namespace PictureGrid

/// A grid that is one page of a pager. It gives sideways drags to the pager and leaves upright ones to its subclass.
/// Its scroll view is a child view, which starts no drag by itself. Owned by its node; main thread only.
class PagedGridView : public StaggeredGridView {
public:
    explicit PagedGridView(NestedScrollView& scroll) : StaggeredGridView(scroll) { scroll.IsChild = true; }

    NestedScrollView& Nested() const { return static_cast<NestedScrollView&>(Scroll()); }

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

protected:
    virtual void BeginUprightDrag(const PointerEvent& event) = 0;
    virtual void UprightDrag(const PointerEvent& /*event*/) {}

    WeakHandle<ListView> _parentScroll;

private:
    /// The current drag belongs to the pager.
    bool _dragForward = false;
};

/// The foot of a paged grid. It says that more pictures are coming, that the list has ended, or that it is stuck.
/// While it is in view it keeps the list loading.
class ListFooter : public Component {
public:
    static constexpr float Height = 176;

    /// Adds a footer to the bottom of a grid's content, whose layout must leave it room.
    static ListFooter& Build(Node& content);

    struct Parts {
        Handle<Node> Loading;
        Handle<Node> Ending;
        /// The failure below some pictures, and in place of any; each with its button.
        Handle<Node> Stuck;
        Handle<Button> Retry;
        Handle<Node> Unreachable;
        Handle<Button> RetryUnreachable;
    };

    explicit ListFooter(Parts parts) : _parts(std::move(parts)) {}

    /// The footer is hidden until it has a list.
    void Follow(std::shared_ptr<PagedLevelList> list);

private:
    void OnCreate() override;
    void OnLateUpdate() override;
    void ShowState();

    Parts _parts;
    std::shared_ptr<PagedLevelList> _list;
};

}  // namespace Velloran
