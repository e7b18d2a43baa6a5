/*
 * Lays items of equal width in a row that scrolls sideways and comes to rest on one of them.
 * Arrange recycles the items that are far away, shows those that are near and works out the
 * nearest. OnUpdate moves the row towards the snap target or, without one, towards that nearest
 * item, and pauses during a drag. The position is counted as travel, which is the negative of the
 * content's x.
 */
#include "engine/ui/lists/ListView.h"

#include "engine/core/Time.h"

namespace Velloran {
namespace {

constexpr float SnapArrival = 0.5f;

}  // namespace

void ListView::OnCreate() {
    ScrollView& scroll = Scroll();
    scroll.Vertical = false;
    scroll.ScrollSensitivity = 0;
    scroll.Content().DockLeft(0);
}

void ListView::Init(int count, Factory factory, ListViewOptions options) {
    _options = options;
    Start(count, std::move(factory), options.Distances);
}

void ListView::PrepareItem(Node& node) {
    node.DockLeft(ItemWidth());
}

void ListView::Invalidate(int index) {
    // An empty optional compares as less than any index, so without a target nothing happens. A
    // target before `index` stays.
    if (_snapTarget >= index) {
        _snapTarget.reset();
    }
}

void ListView::MoveToItem(int index, float offset) {
    if (index >= 0 && index < ItemCount()) {
        // The snap and the scroll view's own motion must both end, or they would carry the row
        // away from its new place.
        _snapTarget.reset();
        Scroll().StopMovement();
        Scroll().Content().SetAnchoredX(-(index * ItemWidth() + offset));
        UpdateItems();
    }
}

void ListView::SnapToItem(int index, float maxSpeed) {
    if (ItemCount() > 0) {
        _snapTarget = ClampIndex(index);
        _snapSpeed = 0;
        _maxSnapSpeed = maxSpeed;
    }
}

void ListView::OnBeginDrag(const PointerEvent&) {
    _dragging = true;
    _snapTarget.reset();
}

void ListView::OnEndDrag(const PointerEvent&) {
    // An end without a beginning is ignored, as when OnDisable has cleared the flag in mid-drag.
    if (!std::exchange(_dragging, false)) {
        return;
    }
    // The content moves left as travel grows, hence the sign.
    const float speed = -Scroll().Velocity.x;
    const float place = Travel() / ItemWidth();
    const bool flung = std::abs(speed) > _options.SnapSpeedThreshold;
    // A slow release goes to the nearest item, a fling to the next one in its direction. At place
    // 2.3 a slow release picks 2 and a forward fling 3; at 2.7 a backward fling picks 2.
    SnapToItem(RoundToInt(!flung ? place : speed > 0 ? std::ceil(place) : std::floor(place)));
    // This must follow SnapToItem, which sets the speed to 0; the row then goes on at the speed of
    // the release.
    _snapSpeed = speed;
}

void ListView::OnDisable() {
    _dragging = false;
}

void ListView::OnUpdate() {
    if (_dragging || _nearest < 0) {
        return;
    }
    const float goal = _snapTarget.value_or(_nearest) * ItemWidth();
    // Unscaled time lets the row settle even while game time is slowed or stopped.
    float travel =
        SmoothDamp(Travel(), goal, _snapSpeed, _options.SnapSmoothTime, _maxSnapSpeed, Time::UnscaledDeltaTime());
    // Damping only creeps closer to its goal, so the last half unit is jumped to land on it
    // exactly.
    if (std::abs(travel - goal) < SnapArrival) {
        travel = goal;
        _snapSpeed = 0;
        _snapTarget.reset();
    }
    // Otherwise the scroll view's own velocity would work against the snap.
    Scroll().StopMovement();
    Scroll().Content().SetAnchoredX(-travel);
}

void ListView::Arrange() {
    const float width = ItemWidth();
    const float travel = Travel();
    Scroll().Content().SetWidth(ItemCount() * width);

    // With travel 500, items 200 wide and a distance of 100, the first index is floor(400 / 200) =
    // 2 and the last is ceil(600 / 200) = 3. Both can lie outside the list, so the callers check
    // or clamp them.
    const auto firstWithin = [&](float distance) { return RoundToInt(std::floor((travel - distance) / width)); };
    const auto lastWithin = [&](float distance) { return RoundToInt(std::ceil((travel + distance) / width)); };
    RecycleWhere([&](int index) {
        return index >= ItemCount() || index < firstWithin(_distances.RecycleAtStart) ||
               index > lastWithin(_distances.RecycleAtEnd);
    });
    const int last = std::min(lastWithin(_distances.CreateAtEnd), ItemCount() - 1);
    for (int index = std::max(firstWithin(_distances.CreateAtStart), 0); index <= last; ++index) {
        // When Show returns false, the items after this one are left for a later pass.
        if (!ShownItems().contains(index) && !Show(index)) {
            break;
        }
    }
    // Every shown item is placed again, old ones included, so a changed item width reaches them
    // all.
    for (const auto& [index, item] : ShownItems()) {
        item->GetNode().DockLeft(width, {.Left = index * width});
    }

    const int nearest = ClampIndex(RoundToInt(travel / width));
    // The new index is stored before the signal goes out, so listeners find it in place. A
    // negative index, for no item, is stored without a signal.
    if (std::exchange(_nearest, nearest) != nearest && nearest >= 0) {
        NearestItemChanged.Emit(nearest);
    }
}

}  // namespace Velloran
