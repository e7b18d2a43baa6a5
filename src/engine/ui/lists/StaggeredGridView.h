#pragma once

#include "engine/ui/lists/RecyclingView.h"

namespace Velloran {

struct GridLayout {
    int Columns = 2;
    /// Around all the items; the top and bottom leave room for a header and a footer inside the content.
    Insets Padding;
    float ColumnGap = 0;
};

/// A vertical grid in which each item goes to the end of the shortest column. An item's template finds its node as
/// wide as a column and sets the height. Heights are learnt as items come into view, so the content grows on the way
/// down.
class StaggeredGridView : public RecyclingView {
public:
    using RecyclingView::RecyclingView;

    void Init(int count, GridLayout layout, Factory factory, RecyclingDistances distances = {});

    /// Jumps so that `y` units of content lie above the viewport, or as far as the items reach.
    void MoveToPosition(float y);

protected:
    void OnCreate() override;
    void PrepareItem(Node& node) override;
    void Arrange() override;
    void Invalidate(int index) override;

private:
    /// Distances run down from the content's top edge. Tops never decrease from one index to the next.
    struct Cell {
        int Column;
        float Top;
        /// With the item's padding.
        float Bottom;
    };

    void OnLateUpdate() override { UpdateItems(); }

    float ColumnWidth() const;
    void RevisitKnownCells(float from, float to);
    void AppendCells(float from, float to);
    Cell Place(const ListItem& item, int column, float top) const;

    GridLayout _layout;
    std::vector<Cell> _cells;
    std::vector<float> _columnEnds;
    float _tallestCell = 0;
    /// The factory gave no item for the cell after the last.
    bool _ended = false;
};

}  // namespace Velloran
