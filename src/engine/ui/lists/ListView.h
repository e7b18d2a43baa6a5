#pragma once

#include <optional>

#include "engine/ui/lists/RecyclingView.h"

namespace Velloran {

struct ListViewOptions {
    RecyclingDistances Distances;
    /// Released faster than this, in units a second, the list goes on to the next item instead of the nearest.
    float SnapSpeedThreshold = 145;
    float SnapSmoothTime = 0.12f;
};

/// A horizontal list of pages, each as large as the viewport, that comes to rest on one of them.
class ListView : public RecyclingView {
public:
    using RecyclingView::RecyclingView;

    /// With the index, whenever another item has become the nearest; also for the first.
    Signal<int> NearestItemChanged;

    void Init(int count, Factory factory, ListViewOptions options = {});

    /// -1 while the list is empty or not set up.
    int NearestIndex() const { return _nearest; }
    /// At once, with the item moved `offset` units towards the start. An index outside the list does nothing.
    void MoveToItem(int index, float offset = 0);
    void SnapToItem(int index, float maxSpeed = Infinity);

    void OnBeginDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

protected:
    void OnCreate() override;
    void OnDisable() override;
    void PrepareItem(Node& node) override;
    void Arrange() override;
    void Invalidate(int index) override;

private:
    void OnUpdate() override;
    void OnLateUpdate() override { UpdateItems(); }

    /// How far the list has moved from its first item.
    float Travel() const { return -Scroll().Content().AnchoredPosition().x; }
    float ItemWidth() const { return std::max(GetNode().Width(), 1.0f); }
    int ClampIndex(int index) const { return std::min(std::max(index, 0), ItemCount() - 1); }

    ListViewOptions _options;
    int _nearest = -1;
    bool _dragging = false;
    std::optional<int> _snapTarget;
    float _snapSpeed = 0;
    float _maxSnapSpeed = Infinity;
};

}  // namespace Velloran
