/*
 * Lays out items of unknown height by asking for them in index order and remembering a cell for
 * each. Arrange recycles what is out of range, shows known cells again at their old places, and
 * then appends new ones until the shortest column reaches past the viewport. The cells outlive the
 * items, so scrolling back needs no new layout unless a height has changed. Every shown index has
 * a cell, which Arrange relies on when it looks one up.
 */
#include "engine/ui/lists/StaggeredGridView.h"

namespace Velloran {
namespace {

/// Columns whose ends differ by less count as level, and fill from the left.
constexpr float LevelTolerance = 0.5f;

}  // namespace

void StaggeredGridView::OnCreate() {
    Scroll().Horizontal = false;
    Scroll().Content().DockTop(0);
}

void StaggeredGridView::Init(int count, GridLayout layout, Factory factory, RecyclingDistances distances) {
    _layout = layout;
    _layout.Columns = std::max(layout.Columns, 1);
    Start(count, std::move(factory), distances);
}

// With a width of 320, a padding of 10 on both sides and two columns 20 apart, each column gets
// (300 - 20) / 2 = 140.
float StaggeredGridView::ColumnWidth() const {
    const float room = GetNode().Width() - _layout.Padding.Left - _layout.Padding.Right;
    return (room - _layout.ColumnGap * (_layout.Columns - 1)) / _layout.Columns;
}

void StaggeredGridView::PrepareItem(Node& node) {
    node.Place(Anchor::TopLeft, Vec2(ColumnWidth()));
}

void StaggeredGridView::MoveToPosition(float y) {
    Node& content = Scroll().Content();
    Scroll().StopMovement();
    content.SetAnchoredY(y);
    // The first pass measures items down to `y`, since the content's height is not known before.
    // The position is then limited to that height, and the second pass shows what belongs there.
    UpdateItems();
    content.SetAnchoredY(std::max(std::min(y, content.Height() - GetNode().Height()), 0.0f));
    UpdateItems();
}

void StaggeredGridView::Invalidate(int index) {
    _cells.resize(std::min<std::size_t>(_cells.size(), index));
    _ended = false;
    _columnEnds.assign(_layout.Columns, _layout.Padding.Top);
    // Cells are in index order, so the last one in a column leaves its bottom as that column's
    // end.
    for (const Cell& cell : _cells) {
        _columnEnds[cell.Column] = cell.Bottom;
    }
}

StaggeredGridView::Cell StaggeredGridView::Place(const ListItem& item, int column, float top) const {
    Node& node = item.GetNode();
    node.SetAnchoredPosition({_layout.Padding.Left + column * (ColumnWidth() + _layout.ColumnGap), -top});
    // Negative padding may shorten a cell, but not put its bottom above its top.
    return {column, top, top + std::max(node.Height() + item.Padding, 0.0f)};
}

void StaggeredGridView::Arrange() {
    Node& content = Scroll().Content();
    const float top = content.AnchoredPosition().y;
    const float bottom = top + GetNode().Height();
    // Recycling comes first so that the steps below can reuse these items. By default they go at
    // 300 units and are made at 200, which keeps an item near the edge from coming and going with
    // small movements.
    RecycleWhere([&](int index) {
        return _cells[index].Bottom < top - _distances.RecycleAtStart ||
               _cells[index].Top > bottom + _distances.RecycleAtEnd;
    });
    RevisitKnownCells(top - _distances.CreateAtStart, bottom + _distances.CreateAtEnd);
    AppendCells(top - _distances.CreateAtStart, bottom + _distances.CreateAtEnd);
    content.SetHeight(std::ranges::max(_columnEnds) + _layout.Padding.Bottom);
}

void StaggeredGridView::RevisitKnownCells(float from, float to) {
    // With a tallest cell of 400 and `from` at 1000, a cell that starts above 600 has ended before
    // 1000, so it can be skipped.
    const auto first = std::ranges::lower_bound(_cells, from - _tallestCell, {}, &Cell::Top);
    for (int index = static_cast<int>(first - _cells.begin()); index < std::ssize(_cells) && _cells[index].Top <= to;
         ++index) {
        const Cell known = _cells[index];
        if (known.Bottom < from || ShownItems().contains(index)) {
            continue;
        }
        const ListItem* item = Show(index);
        if (!item || Place(*item, known.Column, known.Top).Bottom != known.Bottom) {
            // Another kind of item has taken this index, so everything from here on moves.
            RecycleWhere([index](int other) { return other >= index; });
            // This cuts the cells off at `index`, which ends the loop, and AppendCells lays out
            // the rest anew.
            Invalidate(index);
        }
    }
}

void StaggeredGridView::AppendCells(float from, float to) {
    while (!_ended && std::ssize(_cells) < ItemCount()) {
        const float lowest = std::ranges::min(_columnEnds);
        if (lowest > to) {
            return;
        }
        const auto end =
            std::ranges::find_if(_columnEnds, [lowest](float other) { return other < lowest + LevelTolerance; });
        const int index = static_cast<int>(_cells.size());
        const ListItem* item = Show(index);
        _ended = !item;
        if (item) {
            const Cell cell = _cells.emplace_back(Place(*item, static_cast<int>(end - _columnEnds.begin()), *end));
            *end = cell.Bottom;
            _tallestCell = std::max(_tallestCell, cell.Bottom - cell.Top + LevelTolerance);
            // After a long jump, items above the range are made just to learn their height, and
            // handed back at once for the next index.
            if (cell.Bottom < from) {
                RecycleWhere([index](int other) { return other == index; });
            }
        }
    }
}

}  // namespace Velloran
