#pragma once

#include <string>

#include "app/BaseModel.h"
#include "engine/core/Signal.h"

namespace Velloran {

/// The player's stock of hints, kept in the preferences. Owned by `MainBus`. Main thread only.
class PlayerModel : public BaseModel {
public:
    /// After hints were added.
    Signal<> OnItemStatusUpdate;

    /// The first read of an installation hands out the starting stock.
    int ItemTipsCount();
    void SetItemTipsCount(int count);
    std::string ItemTipsCountDisplay() { return std::to_string(ItemTipsCount()); }
    bool IsEnoughItemTips() { return ItemTipsCount() > 0; }

    /// Spends one hint, if there is one.
    void UseItemTipsConfirm();
    /// Adds hints and announces them. `type` names their source for analytics.
    void AddNewItemTips(int count, const std::string& type);
};

}  // namespace Velloran
