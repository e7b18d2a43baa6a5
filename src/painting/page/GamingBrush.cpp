/*
 * Lets the player paint: a long touch picks the group of the area it finds, a click fills an area
 * of the current group, and `FillGroup` completes that group at once. New fills pass through
 * `OnFillOne`, which keeps the layout, the history, the progress and the counters in step.
 * `_currentPlan` changes only on the strip's signal. `ApplyPreviousOperation` must run before
 * `InitGroups` and the first touch, as it sets the layout and the record they need.
 */
#include "painting/page/GamingBrush.h"

#include "app/MainBus.h"
#include "app/device/NativeUtil.h"
#include "app/state/AppModel.h"
#include "app/state/ConfigModel.h"
#include "app/ui/UIEvents.h"
#include "engine/core/Translation.h"
#include "painting/GamingModel.h"
#include "painting/ModelGaming.h"
#include "painting/page/ColorSampler.h"
#include "services/analytics/EventTracker.h"

namespace Velloran {
namespace {

/// A finished group's button takes this long to leave the strip.
constexpr int GroupExitMilliseconds = 400;

bool AutoSwitch() {
    return MainBus::Get<ConfigModel>().SettingAutoSwitchColor();
}

void Vibrate() {
    if (MainBus::Get<ConfigModel>().SettingVibrate()) {
        NativeUtil::MakeVibration();
    }
}

}  // namespace

void GamingBrush::OnCreate() {
    _parts.View->Touched.Connect(this, &GamingBrush::ClearCallback);
    _parts.View->Clicked.Connect(this, &GamingBrush::TryFillArea);
    _parts.View->LongTouched.Connect(this, &GamingBrush::OnGameViewRendererLongTouch);
    _parts.Strip->GroupSelected.Connect(this, &GamingBrush::OnGameViewPlanItemFocused);
}

void GamingBrush::ApplyPreviousOperation() {
    GamingModel& model = MainBus::Get<GamingModel>();
    model.RealGamePaintTime = model.CurrentLevelData->LevelSave.LevelPlayedSeconds;
    _layout = model.Layout;
    _operationRecord = std::make_shared<OperationRecord>(model.CurrentLevelData, std::ssize(_layout->Areas));
    ModelGaming::Instance().CurOperationRecord = _operationRecord;
    _parts.Progress->SetValue(_operationRecord->Percent());
    // `LevelLoad::ReplaySavedFills` has already marked the saved fills in the layout and dropped
    // unknown indexes, so here the areas are only drawn. `at` would throw on an index outside the
    // layout.
    for (const int index : _operationRecord->CurrentHistory()) {
        _parts.Areas->FillArea(_layout->Areas.at(index));
    }
}

void GamingBrush::InitGroups() {
    _parts.Strip->Init(_layout, AutoSwitch());
}

void GamingBrush::OnGameViewPlanItemFocused(int index, eGroupClickType /*type*/) {
    // Group numbers start at 1, so group 1 is at position 0. In the group being left, only filled
    // areas keep their highlight. Choosing the same group again still ends with all of it
    // highlighted, since the second loop runs last.
    if (const LevelGroupData* previous = std::exchange(_currentPlan, &_layout->Groups.at(index - 1))) {
        for (const LevelAreaData* area : previous->Regions) {
            _parts.Areas->HighlightArea(*area, area->BeingFilled());
        }
    }
    for (const LevelAreaData* area : _currentPlan->Regions) {
        _parts.Areas->HighlightArea(*area, true);
    }
}

void GamingBrush::ClearCallback() {
    _parts.Guide->HideHand();
    _parts.Guide->ClickOutsideGroupFont(_currentPlan != nullptr);
}

void GamingBrush::OnGameViewRendererLongTouch(Vec2 position) {
    TryChangeGroup(position);
    _parts.Guide->CheckLongText();
    _parts.Guide->HideHand();
}

void GamingBrush::TryChangeGroup(Vec2 position) {
    const LevelAreaData* area = Sample(position, nullptr);
    if (!area) {
        return;
    }
    // `TryFillArea` searches again, this time within the group, and comes to the same area.
    if (area->MyGroup == _currentPlan) {
        TryFillArea(position);
        return;
    }
    _parts.Strip->SetGroupFocus(area->MyGroup->Index);
    _parts.Guide->ClearBottomText();
    Vibrate();
}

Task<> GamingBrush::TryFillArea(Vec2 position) {
    if (!_currentPlan || _currentPlan->IsComplete()) {
        SendToastSelectFirst();
        co_return;
    }
    const LevelAreaData* area = Sample(position, _currentPlan);
    if (!area) {
        co_return;
    }
    _parts.Areas->FillArea(*area, position);
    OnFillOne(*area);
    // Asked after `OnFillOne`, which counts the fill: the fifth of five areas makes the group
    // complete here.
    if (_currentPlan->IsComplete()) {
        _parts.Strip->RemoveSelectedItem();
        co_await Delay(GroupExitMilliseconds);
        // The brush may have been destroyed during the wait, so this comes before its members are
        // used again.
        if (IsDestroyed()) {
            co_return;
        }
        Vibrate();
        TrySelectNewGroup();
    }
    ProgressChanged.Emit();
}

/// Finds nothing while the brush is disabled, as it is once the page has made its last save.
LevelAreaData* GamingBrush::Sample(Vec2 position, const LevelGroupData* onlyIn) const {
    const std::shared_ptr<const Bitmap>& stencil = MainBus::Get<GamingModel>().LevelStencils;
    if (!Enabled() || !stencil || !_parts.Areas->IsVaild()) {
        return nullptr;
    }
    // Each search gets a new sampler, because the fills and the group may have changed since the
    // last one.
    return ColorSampler(*stencil, _layout->Areas, onlyIn).SampleAtPositionWithZoomScale(position, _parts.View->Scale());
}

// Expects an area that is not filled yet: the result of `Fill` is ignored, and a repeat would
// still enter the history and the counters. `Sample` and the test in `FillGroup` see to that.
void GamingBrush::OnFillOne(const LevelAreaData& area) {
    _layout->Fill(area.Source.Index);
    _operationRecord->AddOperation(area.Source.Index);
    _parts.Progress->SetValue(_operationRecord->Percent());
    ModelGaming::Instance().SetProgressUpdate();

    AppModel& app = MainBus::Get<AppModel>();
    GamingModel& model = MainBus::Get<GamingModel>();
    app.SetCurrentPaintAreaCount(app.CurrentPaintAreaCount() + 1);
    ++model.SingleGamePaintAreas;
    model.SinglePlayerIdleTimer = 0;
    EventTracker::PaintAreas(model.LevelUuid(), app.CurrentPaintAreaCount());
}

/// A player who has picked the next colour already keeps it.
void GamingBrush::TrySelectNewGroup() {
    if (AutoSwitch() && _currentPlan->IsComplete()) {
        _parts.Strip->SelectNewGroup();
    }
}

// A finished group with automatic switching on gets no message, because `TryFillArea` moves on to
// the next group after its wait.
void GamingBrush::SendToastSelectFirst() {
    if (!_currentPlan) {
        _parts.Guide->CheckTwoGuide();
    } else if (!AutoSwitch()) {
        MainBus::SendEvent(ComEventShowToast{Translate("toast/selectColor")});
    }
}

void GamingBrush::FillGroup() {
    if (!_currentPlan || _currentPlan->IsComplete()) {
        return;
    }
    for (const LevelAreaData* area : _currentPlan->Regions) {
        if (!area->BeingFilled()) {
            _parts.Areas->FillAreaFromNumber(*area);
            OnFillOne(*area);
        }
    }
    _parts.Strip->RemoveSelectedItem();
    TrySelectNewGroup();
    // Sent once for the whole group, not for each area.
    ProgressChanged.Emit();
}

}  // namespace Velloran
