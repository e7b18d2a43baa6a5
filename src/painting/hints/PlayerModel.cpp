/*
 * Keeps the count of hints in the preferences alone, so no copy in memory can differ from it, and
 * reports gains and uses to analytics.
 */
#include "painting/hints/PlayerModel.h"

#include "app/MainBus.h"
#include "app/state/AppModel.h"
#include "app/state/CacheMgr.h"
#include "app/state/ConfigModel.h"
#include "app/ui/UIEvents.h"
#include "services/analytics/EventTracker.h"

namespace Velloran {

int PlayerModel::ItemTipsCount() {
    // A missing key differs from a stored 0: a player who used up the stock gets no second gift.
    if (!CacheMgr::Instance().IsHas(PreferenceKey::ItemTipsCount)) {
        const int defaultTips = MainBus::Get<ConfigModel>().DefaultTipsItem;
        SetItemTipsCount(defaultTips);
        EventTracker::NewUserGetItems(defaultTips);
    }
    return CacheMgr::Instance().GetInt(PreferenceKey::ItemTipsCount);
}

void PlayerModel::SetItemTipsCount(int count) {
    CacheMgr::Instance().SetInt(PreferenceKey::ItemTipsCount, count);
}

void PlayerModel::UseItemTipsConfirm() {
    if (IsEnoughItemTips()) {
        SetItemTipsCount(ItemTipsCount() - 1);
        EventTracker::UseItems("1hint");
    }
}

void PlayerModel::AddNewItemTips(int count, const std::string& type) {
    // Stored before the signal, so that listeners read the new count. On a fresh installation with
    // a default of 3, adding 2 stores 3 and then 5.
    SetItemTipsCount(ItemTipsCount() + count);
    EventTracker::GetItems(type);
    OnItemStatusUpdate.Emit();
    MainBus::Get<AppModel>().ItemCountGetting = count;
    MainBus::SendEvent(ComEventShowUI{PageType::AnimationGetItem});
}

}  // namespace Velloran
