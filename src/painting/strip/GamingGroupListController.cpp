/*
 * Builds a row of buttons for the unfinished groups and keeps one of them selected. Init fills the
 * first places and DelayInit the remaining ones, both through AddNextGroup, so a group's place in
 * _groupItems matches its number even if it has no button. Taps and SelectNewGroup go through
 * OnSelectGroupByType, which selects and then glides the row to the button, while Init's own
 * selection skips the glide. OnUpdate looks after the margins and drops the glide when the player
 * drags.
 */
#include "painting/strip/GamingGroupListController.h"

#include <fmt/format.h>

#include "engine/tween/Tweens.h"

namespace Velloran {
namespace {

constexpr std::size_t FirstButtons = 10;
constexpr float ScrollSeconds = 1;

}  // namespace

void GamingGroupListController::Init(std::shared_ptr<LevelLayout> layout, bool autoSwitch) {
    _layout = std::move(layout);
    // Children are counted rather than places, because finished groups take a place without a
    // button.
    while (_groupItems.size() < _layout->Groups.size() && _scroll->Content().Children().size() < FirstButtons) {
        AddNextGroup(eGroupClickType::Click);
        if (autoSwitch && _selectedIndex < 0 && _groupItems.back()) {
            Select(static_cast<int>(_groupItems.size()), eGroupClickType::Init);
        }
    }
}

void GamingGroupListController::DelayInit() {
    while (_groupItems.size() < _layout->Groups.size()) {
        AddNextGroup(eGroupClickType::Init);
    }
}

void GamingGroupListController::AddNextGroup(eGroupClickType tapType) {
    LevelGroupData& group = _layout->Groups[_groupItems.size()];
    // The place is taken before the check for completion; skipping it for a finished group would
    // shift the later ones away from position n - 1.
    Handle<GamingGroupItemController>& item = _groupItems.emplace_back();
    if (group.IsComplete()) {
        return;
    }
    const Node& button = Instantiate(_itemTemplate, _scroll->Content(), fmt::format("Group{}", group.Index));
    item = button.Get<GamingGroupItemController>();
    // The pointer to the group shares ownership of the whole layout, so the group lives as long as
    // its button needs it.
    item->Init({_layout, &group}, [this, index = group.Index, tapType] { OnSelectGroupByType(index, tapType); });
    // A group can be selected before its button exists, and then the highlight is caught up on
    // here.
    if (group.Index == _selectedIndex) {
        item->SetSelect(true);
    }
}

void GamingGroupListController::SetGroupFocus(int index) {
    if (index != _selectedIndex) {
        OnSelectGroupByType(index, eGroupClickType::Init);
    }
}

void GamingGroupListController::RemoveSelectedItem() {
    if (GamingGroupItemController* item = ItemOf(_selectedIndex)) {
        item->RemoveThis();
    }
}

void GamingGroupListController::SelectNewGroup() {
    // With 4 selected out of 6 this tries 5, 6, 3, 2, 1. With nothing selected it starts at 1, and
    // when all groups are complete the selection stays as it was.
    for (const int step : {1, -1}) {
        for (int index = std::max(_selectedIndex, 0) + step; index >= 1 && index <= std::ssize(_layout->Groups);
             index += step) {
            if (!_layout->Groups[index - 1].IsComplete()) {
                OnSelectGroupByType(index, eGroupClickType::Init);
                return;
            }
        }
    }
}

void GamingGroupListController::OnSelectGroupByType(int index, eGroupClickType type) {
    Select(index, type);
    if (const GamingGroupItemController* item = ItemOf(index)) {
        SetGroupScrollTo(item->GetNode());
    }
}

void GamingGroupListController::Select(int index, eGroupClickType type) {
    if (GamingGroupItemController* previous = ItemOf(_selectedIndex); previous && index != _selectedIndex) {
        previous->SetSelect(false);
    }
    _selectedIndex = index;
    if (GamingGroupItemController* item = ItemOf(index)) {
        item->SetSelect(true);
    }
    // Emitted even when the index is unchanged or has no button, and after _selectedIndex is set,
    // so listeners read the new value.
    GroupSelected.Emit(index, type);
}

void GamingGroupListController::SetGroupScrollTo(const Node& button) {
    Node& content = _scroll->Content();
    // Buttons may have been added or have shrunk since the last layout, and the positions read
    // below must be current.
    content.Get<LayoutGroup>()->Rebuild();
    const float view = _scroll->GetNode().Width();
    const float end = content.Width() - view;
    const float centred = button.AnchoredPosition().x - view / 2;
    // With a view of 400, a row of 1000 and buttons of 100, the end is 600. A button at 500 gives
    // 300, one at 100 gives 0, and one at 720 gives 520, which is within a button's width of the
    // end and so goes to 600.
    const float offset = centred < 0 || end < 0 ? 0 : centred > end - button.Width() ? end : centred;
    _scroll->StopMovement();
    _scrolling.Kill();
    _scrolling = Tweens::AnchoredX(content, -offset, ScrollSeconds).SetEase(Ease::InOutCubic);
}

void GamingGroupListController::OnUpdate() {
    // The player's own drag wins over the glide.
    if (_scroll->Dragging()) {
        _scrolling.Kill();
    }
    if (_layout) {
        CentreShortRow();
    }
}

void GamingGroupListController::CentreShortRow() {
    float length = 0;
    float buttonWidth = 0;
    for (const Handle<Node>& button : _scroll->Content().Children()) {
        buttonWidth = button->Width();
        length += button->Get<LayoutElement>()->PreferredExtent.value_or(buttonWidth);
    }
    // Room is kept for unfinished groups that have no place yet, so the row doesn't shift when
    // DelayInit adds them. In a view of 1000, three buttons of 100 with two to come leave 500, or
    // 250 a side.
    const auto toCome =
        std::ranges::count(std::span(_layout->Groups).subspan(_groupItems.size()), false, &LevelGroupData::IsComplete);
    const float spare = _scroll->GetNode().Width() - length - static_cast<float>(toCome) * buttonWidth;
    _scroll->Content().Get<LayoutGroup>()->Options.Padding = Insets::Sides(std::max(spare / 2, Theme::Gap));
}

GamingGroupItemController* GamingGroupListController::ItemOf(int index) const {
    if (index < 1 || index > std::ssize(_groupItems)) {
        return nullptr;
    }
    const Handle<GamingGroupItemController>& item = _groupItems[index - 1];
    return item && !item->IsRemoved() ? item.Get() : nullptr;
}

}  // namespace Velloran
