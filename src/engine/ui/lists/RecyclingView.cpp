/*
 * Holds the shown items by index and, for each template, a pool of idle ones, and moves items
 * between the two. A pass of UpdateItems lets the subclass's Arrange recycle and show items; Show
 * calls the factory, which gets its item from NewItem. A pass does nothing until Start has set the
 * factory.
 */
#include "engine/ui/lists/RecyclingView.h"

#include "engine/core/Log.h"

namespace Velloran {

void RecyclingView::AddTemplate(const std::string& name, Template build, float padding) {
    _pools[name] = {std::move(build), padding};
}

void RecyclingView::Start(int count, Factory factory, RecyclingDistances distances) {
    _factory = std::move(factory);
    _distances = distances;
    SetItemCount(count, true);
}

ListItem& RecyclingView::NewItem(const std::string& templateName) {
    Pool& pool = _pools.at(templateName);
    Handle<ListItem> item;
    if (pool.Idle.empty()) {
        Node& node = _scroll->Content().AddChild(templateName);
        PrepareItem(node);
        pool.Build(node);
        item = node.Add<ListItem>();
        item->TemplateName = templateName;
    } else {
        // Without a match the item recycled last is taken: if 5, 4 and 3 went idle in that order,
        // a request for 9 gets the item of 3.
        const auto same = std::ranges::find(pool.Idle, _requestedIndex, [](const auto& idle) { return idle->Index; });
        const auto taken = same == pool.Idle.end() ? pool.Idle.end() - 1 : same;
        item = *taken;
        pool.Idle.erase(taken);
    }
    item->Index = _requestedIndex;
    item->Padding = pool.Padding;
    item->GetNode().SetActive(true);
    return *item;
}

ListItem* RecyclingView::Show(int index) {
    _requestedIndex = index;
    ListItem* item = nullptr;
    Log::Guard([&] { item = _factory(index); });
    if (item) {
        _shown[index] = item;
    }
    return item;
}

void RecyclingView::RecycleWhere(const std::function<bool(int)>& matches) {
    // Last first, so that the first items asked for again take the items of the lowest indices.
    for (auto shown = _shown.rbegin(); shown != _shown.rend(); ++shown) {
        if (matches(shown->first)) {
            // The emptied entry stays until the loop is over, as erasing here would disturb the
            // iteration.
            _pools.at(shown->second->TemplateName).Idle.push_back(std::exchange(shown->second, nullptr));
        }
    }
    std::erase_if(_shown, [](const auto& entry) { return !entry.second.Get(); });
}

void RecyclingView::SetItemCount(int count, bool resetPosition) {
    _itemCount = std::max(count, 0);
    if (resetPosition) {
        _scroll->StopMovement();
        _scroll->Content().SetAnchoredPosition({0, 0});
    }
    // Arrange may be walking the items right now, so the change is left to the next pass.
    if (_arranging) {
        _refreshDue = true;
        return;
    }
    // With the position kept, going from 10 items to 7 recycles 7, 8 and 9 and leaves the others
    // alone.
    const int firstChanged = resetPosition ? 0 : _itemCount;
    RecycleWhere([firstChanged](int index) { return index >= firstChanged; });
    Invalidate(firstChanged);
    UpdateItems();
}

void RecyclingView::RefreshShownItems() {
    _refreshDue = true;
    UpdateItems();
}

void RecyclingView::UpdateItems() {
    // A factory may set off changes to the list; they wait for the next frame.
    if (!_factory || IsDestroyed() || std::exchange(_arranging, true)) {
        return;
    }
    if (std::exchange(_refreshDue, false)) {
        Invalidate(_itemCount);
        RecycleWhere([](int) { return true; });
    }
    Arrange();
    // Deactivation comes last, so that an item recycled and reused within this pass stays active
    // throughout.
    for (const auto& [name, pool] : _pools) {
        for (const Handle<ListItem>& idle : pool.Idle) {
            idle->GetNode().SetActive(false);
        }
    }
    _arranging = false;
}

}  // namespace Velloran
