#pragma once

#include "engine/ui/Text.h"
#include "screens/shared/PopupController.h"

namespace Velloran {

/// Announces the hints in `AppModel::ItemCountGetting`, and goes by itself; the player cannot close it.
class AnimationGetItemController : public PopupController {
public:
    AnimationGetItemController(PopupWindow popup, Handle<Text> count, Handle<CanvasGroup> tips);

    void Back() override {}

private:
    void OnStart() override;
    void OnShown() override { ShowAnimation(); }
    Task<> ShowAnimation();

    Handle<Text> _textCount;
    Handle<CanvasGroup> _groupTips;
};

void BuildItemReceivedPopup(Node& root);

}  // namespace Velloran
