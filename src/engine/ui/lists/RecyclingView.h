#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/Templates.h"
#include "engine/ui/lists/ScrollView.h"

namespace Velloran {

/// Sits on the root of every item of a `RecyclingView`.
struct ListItem : Component {
    std::string TemplateName;
    /// The index that the item shows, or showed last.
    int Index = -1;
    /// In a grid, the room below the item. It returns to the template's value whenever the item is reused.
    float Padding = 0;
};

/// How far beyond the viewport's two ends items are made, and how far they go before they are recycled.
struct RecyclingDistances {
    float RecycleAtStart = 300;
    float CreateAtStart = 200;
    float RecycleAtEnd = 300;
    float CreateAtEnd = 200;
};

/// Base of the lists that hold only the items in view. Items come from named templates and are reused: one that leaves
/// is deactivated, unless it is needed again in the same frame. Add it to the node of its scroll view, after that.
class RecyclingView : public Component, public DragHandler {
public:
    /// Gives the item for an index, taken from `NewItem`; or null, which ends the list there.
    using Factory = std::function<ListItem*(int index)>;

    explicit RecyclingView(Handle<ScrollView> scroll) : _scroll(std::move(scroll)) {}

    ScrollView& Scroll() const { return *_scroll; }
    void AddTemplate(const std::string& name, Template build, float padding = 0);

    /// For the factory. It prefers the item that showed the same index last.
    ListItem& NewItem(const std::string& templateName);

    bool IsInitialised() const { return _factory != nullptr; }
    int ItemCount() const { return _itemCount; }
    void SetItemCount(int count, bool resetPosition);
    /// Asks the factory again for every item in view.
    void RefreshShownItems();
    /// Makes and recycles items for the current position. This also happens at the end of every frame.
    void UpdateItems();
    const std::map<int, Handle<ListItem>>& ShownItems() const { return _shown; }

protected:
    void Start(int count, Factory factory, RecyclingDistances distances);
    /// Asks the factory; the item then counts as shown.
    ListItem* Show(int index);
    void RecycleWhere(const std::function<bool(int index)>& matches);

    /// Sizes a fresh node before its template runs.
    virtual void PrepareItem(Node& node) = 0;
    virtual void Arrange() = 0;
    /// What is known about the items from `index` on no longer holds.
    virtual void Invalidate(int /*index*/) {}

    RecyclingDistances _distances;

private:
    struct Pool {
        Template Build;
        float Padding = 0;
        std::vector<Handle<ListItem>> Idle;
    };

    Handle<ScrollView> _scroll;
    Factory _factory;
    int _itemCount = 0;
    int _requestedIndex = -1;
    bool _arranging = false;
    bool _refreshDue = false;
    std::map<std::string, Pool> _pools;
    std::map<int, Handle<ListItem>> _shown;
};

}  // namespace Velloran
