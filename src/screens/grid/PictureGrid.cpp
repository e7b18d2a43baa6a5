#include "screens/grid/PictureGrid.h"

#include "app/MainBus.h"
#include "app/state/AppModel.h"
#include "catalogue/lists/PagedLevelList.h"
#include "engine/core/Translation.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Widgets.h"
#include "painting/GamingModel.h"

namespace Velloran {
namespace {

constexpr float FastScrollSpeed = 300;
constexpr float ScrollProtectSeconds = 0.2f;

}  // namespace

GridLayout PictureGrid::Layout(float roomBelow) {
    const AppModel& app = MainBus::Get<AppModel>();
    return {.Columns = app.LevelsPerRow, .Padding = {app.ListPadding, Theme::GapSmall, app.ListPadding, roomBelow}};
}

int PictureGrid::MissingFromLastRow(int count, int columns) {
    return (columns - count % columns) % columns;
}

void PictureGrid::GuardTapsWhileScrolling(ScrollView& scroll) {
    scroll.ValueChanged.Connect(&scroll, [&scroll](Vec2) {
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
    ListView& pager = node.Add<ListView>(node.Add<ScrollView>(BuildViewport(node)));
    pager.AddTemplate(PageTemplate, std::move(page));
    return pager;
}

void PagedGridView::OnBeginDrag(const PointerEvent& event) {
    const Handle<ListView> pager = _parentScroll.Lock();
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
    Node& loading = Spinner(root.AddChild("More").Place(Anchor::Center, {56, 56}));
    Node& ending = root.AddChild("Ending");
    Label(ending, Translate("list/ending"), Theme::Caption);
    Node& stuck = root.AddChild("Stuck");
    Label(stuck.AddChild("Reason").DockTop(48, {.Top = Theme::Gap}), Translate("list/stuck"), Theme::Caption);
    Node& retry = stuck.AddChild("Retry").Place(Anchor::Bottom, {280, Theme::TouchTarget}, {0, Theme::Gap});
    return root.Add<ListFooter>(loading, ending, SecondaryButton(retry, Translate("list/retry"), "refresh"));
}

void ListFooter::OnCreate() {
    _retry->Clicked.Connect(this, [this] { _list->ExpandList(); });
    OnLateUpdate();
}

void ListFooter::OnLateUpdate() {
    const bool ended = _list && _list->GetEnding();
    const bool fetching = _list && _list->IsFetching();
    _ending->SetActive(ended);
    _loading->SetActive(!ended && fetching);
    _retry->GetNode().Parent()->SetActive(_list && !ended && !fetching);
}

}  // namespace Velloran
