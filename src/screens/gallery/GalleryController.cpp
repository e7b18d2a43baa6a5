/*
 * Runs the two-page gallery of the player's works. OnStart wires the tabs and gives the pager a
 * callback; the pager then asks for a page, whose grid is set up at that moment, and the grid in
 * turn asks for its tiles by index. Counts and works are read from GallerySystem on each request,
 * so what is kept here is the handles to the grids, not the works. When the system reports a
 * change, the grids set up so far take their new counts, redraw their shown tiles and show or hide
 * their empty states.
 */
#include "screens/gallery/GalleryController.h"

#include "app/MainBus.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "painting/works/GallerySystem.h"

namespace Velloran {
namespace {

constexpr float SwitchSeconds = 0.2f;
constexpr float PulseScale = 1.1f;
constexpr float PulseSeconds = 0.5f;

int WorkCount(int page) {
    const GallerySystem& works = MainBus::Get<GallerySystem>();
    return page == GalleryController::InProgressPage ? works.GetGalleryInProgressCount()
                                                     : works.GetGalleryCompletedCount();
}

LevelDataPtr WorkAt(int page, int index) {
    const GallerySystem& works = MainBus::Get<GallerySystem>();
    return page == GalleryController::InProgressPage ? works.GetGalleryInProgressByIndex(index)
                                                     : works.GetGalleryCompletedByIndex(index);
}

}  // namespace

void GallerySwitcherController::Init(Action onClick, bool defaultSelected) {
    _button->Clicked.Connect(this, std::move(onClick));
    // Zero seconds puts the starting look in place at once, while later changes take
    // SwitchSeconds.
    _look.Select(defaultSelected, 0);
}

void GallerySwitcherController::Select(bool isSelected) {
    _look.Select(isSelected, SwitchSeconds);
}

void GalleryEmptyAnimationController::OnStart() {
    // One loop takes a second: half a second up to 1.1 times the size, half a second back to 1.
    _sequence = Sequence(*this)
                    .Append(Tweens::Scale(GetNode(), PulseScale, PulseSeconds).SetEase(Ease::InOutSine))
                    .Append(Tweens::Scale(GetNode(), 1, PulseSeconds).SetEase(Ease::InOutSine))
                    .SetLoops(Tween::Forever);
}

void GalleryEmptyAnimationController::OnUpdate() {
    if (Canvas::IsInView(GetNode())) {
        _sequence.Play();
    } else {
        _sequence.Pause();
    }
}

void GalleryController::OnCreate() {
    HomePageController::OnCreate();
    FollowWorks();
}

// GallerySystem is fetched after the wait, because the page can be created before the framework is
// ready. The listener holds a weak handle, so a change reported after the page is gone is dropped.
Task<> GalleryController::FollowWorks() {
    co_await MainBus::FrameworkReady();
    MainBus::Get<GallerySystem>().SetGalleryDataChangedListener([page = WeakHandle(*this)] {
        if (const Handle<GalleryController> alive = page.Lock()) {
            alive->OnRefreshGalleryList();
        }
    });
}

void GalleryController::OnStart() {
    _parts.Setting->Clicked.Connect(this, OnSettingClick);
    InitSwitcher();
    InitGalleryList();
}

void GalleryController::InitSwitcher() {
    for (int page = 0; page < PageCount; ++page) {
        // A tap just moves the pager. The highlight follows when the pager reports its nearest
        // page to OnGalleryListSwitch, so taps and swipes end in the same state. `page` is
        // captured by value to give each button its own number.
        _parts.Switchers[page]->Init([this, page] { _parts.Pager->SnapToItem(page, PictureGrid::MaxSnapSpeed); },
                                     page == InProgressPage);
    }
}

void GalleryController::InitGalleryList() {
    _parts.Pager->Init(PageCount, [this](int page) { return OnGetGalleryListItem(page); });
    _parts.Pager->NearestItemChanged.Connect(this, &GalleryController::OnGalleryListSwitch);
}

ListItem* GalleryController::OnGetGalleryListItem(int page) {
    ListItem& item = _parts.Pager->NewItem(PictureGrid::PageTemplate);
    if (!_lists[page]) {
        GalleryLevelListController& list = *item.GetNode().Get<GalleryLevelListController>();
        // The handle must be stored before Init, since OnGetItemByIndex takes its tiles from
        // `_lists[page]`. EmptyState must likewise be set before UpdateListEmptyImage, which uses
        // it unchecked for each stored grid.
        _lists[page] = list;
        list.SetDragEvents(_parts.Pager);
        list.EmptyState = BuildGalleryEmptyState(item.GetNode(), page);
        list.Init(WorkCount(page), PictureGrid::Layout(Theme::GapLarge),
                  [this, page](int index) { return OnGetItemByIndex(page, index); });
        UpdateListEmptyImage();
    }
    return &item;
}

ListItem* GalleryController::OnGetItemByIndex(int page, int index) {
    const LevelDataPtr work = WorkAt(page, index);
    if (!work) {
        return nullptr;
    }
    ListItem& item = _lists[page]->NewItem(PictureGrid::TileTemplate);
    // The null exposure test means that these tiles are not reported as seen.
    PictureGrid::TileOf(item).ShowItem(work, ShowInPage::My, "my", index, nullptr);
    return &item;
}

void GalleryController::OnGalleryListSwitch(int nearestPage) {
    for (int page = 0; page < PageCount; ++page) {
        _parts.Switchers[page]->Select(page == nearestPage);
    }
}

void GalleryController::OnRefreshGalleryList() {
    for (int page = 0; page < PageCount; ++page) {
        // A page the pager has not asked for yet has no grid to refresh; it reads its count when
        // it is set up.
        if (const Handle<GalleryLevelListController>& list = _lists[page]) {
            list->SetItemCount(WorkCount(page), false);
            list->RefreshShownItems();
        }
    }
    UpdateListEmptyImage();
}

void GalleryController::UpdateListEmptyImage() {
    for (int page = 0; page < PageCount; ++page) {
        if (const Handle<GalleryLevelListController>& list = _lists[page]) {
            // With three works in progress and none completed, the completed page alone shows its
            // empty state.
            list->EmptyState->SetActive(WorkCount(page) == 0);
        }
    }
}

}  // namespace Velloran
