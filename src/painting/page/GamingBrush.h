#pragma once

#include <memory>

#include "painting/OperationRecord.h"
#include "painting/hints/CompGamingGuide.h"
#include "painting/page/GamingProgressController.h"
#include "painting/render/GamingAreasRenderer.h"
#include "painting/strip/GamingGroupListController.h"
#include "painting/view/GamingScrollController.h"

namespace Velloran {

/// The painting itself: which colour group is selected, what a tap or a long touch on the picture does, and the history
/// of the fills. Part of the painting page. Main thread only.
class GamingBrush : public Component {
public:
    struct Parts {
        Handle<GamingScrollController> View;
        Handle<GamingAreasRenderer> Areas;
        Handle<GamingGroupListController> Strip;
        Handle<GamingProgressController> Progress;
        Handle<CompGamingGuide> Guide;
    };

    explicit GamingBrush(Parts parts) : _parts(std::move(parts)) {}

    /// After a fill; for one that finishes a group, once the strip has moved on.
    Signal<> ProgressChanged;

    /// Takes up the loaded picture: rebuilds the history from the saved work and draws it.
    void ApplyPreviousOperation();
    void InitGroups();
    /// Not before `ApplyPreviousOperation`.
    const OperationRecord& Record() const { return *_operationRecord; }
    /// Null until one is selected. A finished group stays selected until another is.
    const LevelGroupData* CurrentGroup() const { return _currentPlan; }

    /// Tells the player to pick a colour, unless the strip is about to.
    void SendToastSelectFirst();
    /// For debugging: fills what is left of the selected group.
    void FillGroup();

protected:
    void OnCreate() override;

private:
    void OnGameViewPlanItemFocused(int index, eGroupClickType type);
    void OnGameViewRendererLongTouch(Vec2 position);
    void ClearCallback();
    Task<> TryFillArea(Vec2 position);
    void TryChangeGroup(Vec2 position);
    LevelAreaData* Sample(Vec2 position, const LevelGroupData* onlyIn) const;
    void OnFillOne(const LevelAreaData& area);
    void TrySelectNewGroup();

    Parts _parts;
    std::shared_ptr<LevelLayout> _layout;
    std::shared_ptr<OperationRecord> _operationRecord;
    const LevelGroupData* _currentPlan = nullptr;
};

}  // namespace Velloran
