/*
 * Holds what the scrolling picture grids share: layout, viewport, pager, the routing of drags
 * between a grid and its pager, and a footer that keeps a paged list loading. OnBeginDrag decides
 * whether a drag belongs to the pager or the grid, and OnDrag keeps to that choice until the next
 * drag begins. A ListFooter starts hidden and needs Follow to give it a list; from then on it
 * compares itself with the list's state on each late update and asks for more entries while its
 * spinner is in view.
 */
#include "screens/grid/PictureGrid.h"

#include "app/MainBus.h"
#include "app/state/AppModel.h"
#include "catalogue/lists/PagedLevelList.h"
#include "engine/core/Translation.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Widgets.h"
#include "painting/GamingModel.h"

namespace Velloran {
namespace {

constexpr float FastScrollSpeed = 300;
constexpr float ScrollProtectSeconds = 0.2f;
constexpr float UnreachableHeight = 640;

}  // namespace

GridLayout PictureGrid::Layout(float roomBelow) {
    const AppModel& app = MainBus::Get<AppModel>();
    return {.Columns = app.LevelsPerRow, .Padding = {app.ListPadding, Theme::GapSmall, app.ListPadding, roomBelow}};
}

int PictureGrid::MissingFromLastRow(int count, int columns) {
    // Ten pictures in four columns leave 4 - 10 % 4 = 2 cells free. The outer remainder turns the
    // 4 that a full last row, or an empty grid, would give into 0. `columns` must not be 0.
    return (columns - count % columns) % columns;
}

void PictureGrid::GuardTapsWhileScrolling(ScrollView& scroll) {
    scroll.ValueChanged.Connect(&scroll, [&scroll](Vec2) {
        // The absolute value covers both directions. Each change at high speed sets the guard to
        // its full 0.2 seconds again, and LevelItemController::OnClick ignores taps while it is
        // above 0.
        if (std::abs(scroll.Velocity.y) > FastScrollSpeed) {
            MainBus::Get<GamingModel>().LevelItemScrollFrameProtect = ScrollProtectSeconds;
        }
    });
}

Node& PictureGrid::BuildViewport(Node& node) {
    Widgets::TouchArea(node);
    node.Add<RectMask>();
    return node.AddChild("Content");
}

ListView& PictureGrid::BuildPager(Node& node, Template page) {
    // Built from the inside out: the list view needs its scroll view, which needs the content node
    // of the viewport.
    ListView& pager = node.Add<ListView>(node.Add<ScrollView>(BuildViewport(node)));
    pager.AddTemplate(PageTemplate, std::move(page));
    return pager;
}

void PagedGridView::OnBeginDrag(const PointerEvent& event) {
    const Handle<ListView> pager = _parentScroll.Lock();
    // The first movement decides for the whole drag: (5, -3) goes to the pager, (4, 4) counts as
    // upright. Without a pager each drag is upright.
    _dragForward = pager && std::abs(event.Delta.x) > std::abs(event.Delta.y);
    if (_dragForward) {
        pager->OnBeginDrag(event);
        pager->Scroll().OnBeginDrag(event);
    } else {
        BeginUprightDrag(event);
    }
}

void PagedGridView::OnDrag(const PointerEvent& event) {
    if (!_dragForward) {
        UprightDrag(event);
    } else if (const Handle<ListView> pager = _parentScroll.Lock()) {
        pager->Scroll().OnDrag(event);
    }
}

void PagedGridView::OnEndDrag(const PointerEvent& event) {
    if (const Handle<ListView> pager = _parentScroll.Lock()) {
        pager->OnEndDrag(event);
        pager->Scroll().OnEndDrag(event);
    }
}

ListFooter& ListFooter::Build(Node& content) {
    using namespace Widgets;
    Node& root = content.AddChild("Footer").DockBottom(Height);
    Parts parts{.Loading = Spinner(root.AddChild("More").Place(Anchor::Center, {56, 56})),
                .Ending = root.AddChild("Ending"),
                .Stuck = root.AddChild("Stuck"),
                .Unreachable = root.AddChild("Unreachable").DockTop(UnreachableHeight)};
    Label(*parts.Ending, Translate("list/ending"), Theme::Caption);

    Label(parts.Stuck->AddChild("Reason").DockTop(48, {.Top = Theme::Gap}), Translate("list/stuck"), Theme::Caption);
    Node& retry = parts.Stuck->AddChild("Retry").Place(Anchor::Bottom, {280, Theme::TouchTarget}, {0, Theme::Gap});
    parts.Retry = SecondaryButton(retry, Translate("list/retry"), "refresh");

    Node& action = EmptyState(*parts.Unreachable, "cloud_off", Translate("list/stuck"), Translate("list/stuckHint"));
    parts.RetryUnreachable = PrimaryButton(action, Translate("list/retry"), "refresh");
    return root.Add<ListFooter>(std::move(parts));
}

void ListFooter::OnCreate() {
    // Both buttons do the same; ShowState picks the one that fits the list.
    for (const Handle<Button>& retry : {_parts.Retry, _parts.RetryUnreachable}) {
        retry->Clicked.Connect(this, [this] { _list->ExpandList(); });
    }
    // OnLateUpdate uses `_list` unchecked, so the node has to stay inactive until Follow has set
    // it.
    GetNode().SetActive(false);
}

void ListFooter::Follow(std::shared_ptr<PagedLevelList> list) {
    _list = std::move(list);
    GetNode().SetActive(true);
    ShowState();
}

void ListFooter::OnLateUpdate() {
    // A grid that shows all of a short list asks for no entry that would start the next page.
    if (_parts.Loading->ActiveSelf() && !_list->HasFailed() && Canvas::IsInView(*_parts.Loading)) {
        _list->ExpandList();
    }
    ShowState();
}

void ListFooter::ShowState() {
    const bool ended = _list->GetEnding();
    // An ended list is not stuck, whatever else it reports. Nor is one that is fetching again
    // after a failure, so a retry brings the spinner back.
    const bool stuck = !ended && _list->HasFailed() && !_list->IsFetching();
    _parts.Ending->SetActive(ended);
    _parts.Loading->SetActive(!ended && !stuck);
    // After a failure, a list with 20 entries shows the short notice below them, and an empty one
    // the large block.
    _parts.Stuck->SetActive(stuck && !_list->DataList().empty());
    _parts.Unreachable->SetActive(stuck && _list->DataList().empty());
}

}  // namespace Velloran
