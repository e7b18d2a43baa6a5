#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Templates.h"
#include "engine/ui/lists/ScrollView.h"
#include "painting/load/LevelLayout.h"
#include "painting/strip/GamingGroupItemController.h"

namespace Velloran {

/// How a selection came about: by the game's choice, or by a tap on one of the buttons made at the start.
enum class eGroupClickType { Init, Click };

/// The colour strip: one button for each unfinished group of the picture. Groups count from 1. Main thread only.
class GamingGroupListController : public Component {
public:
    /// `scroll`'s content is a row; `itemTemplate` makes a node with a `GamingGroupItemController`.
    GamingGroupListController(Handle<ScrollView> scroll, Template itemTemplate)
        : _scroll(std::move(scroll)), _itemTemplate(std::move(itemTemplate)) {}

    Signal<int, eGroupClickType> GroupSelected;

    /// Makes the first few buttons and, with `autoSwitch`, selects the first.
    void Init(std::shared_ptr<LevelLayout> layout, bool autoSwitch);
    /// Makes the rest.
    void DelayInit();

    /// -1 until a group is selected.
    int SelectedIndex() const { return _selectedIndex; }
    /// Selects the group unless it is selected.
    void SetGroupFocus(int index);
    void RemoveSelectedItem();
    /// Selects the next unfinished group or, when there is none, the nearest before.
    void SelectNewGroup();

private:
    /// Gives the next group its place, and a button unless it is finished.
    void AddNextGroup(eGroupClickType tapType);
    void OnSelectGroupByType(int index, eGroupClickType type);
    void Select(int index, eGroupClickType type);
    void SetGroupScrollTo(const Node& button);
    /// Null when the group's button is not made yet, on its way out, or gone.
    GamingGroupItemController* ItemOf(int index) const;
    void OnUpdate() override;
    void CentreShortRow();

    Handle<ScrollView> _scroll;
    Template _itemTemplate;
    std::shared_ptr<LevelLayout> _layout;
    /// Group n is at position n - 1.
    std::vector<Handle<GamingGroupItemController>> _groupItems;
    int _selectedIndex = -1;
    Tween _scrolling;
};

}  // namespace Velloran
