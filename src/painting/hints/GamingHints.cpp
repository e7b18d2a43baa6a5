/*
 * Connects the hint button, the two-hint offer, the chest and the tutorial to the view and the
 * player's stock. Both ways to an ad go through `WatchAd` and then `GrantHints`, while a hint from
 * the stock goes through `UseHint`. `FocusToNextArea` finds the goal for a hint and for the
 * tutorial alike. `PlayerModel` signals when hints are added, which brings the button up to date
 * through `UpdateItems`.
 */
#include "painting/hints/GamingHints.h"

#include "app/MainBus.h"
#include "app/state/AppModel.h"
#include "app/state/ConfigModel.h"
#include "app/ui/UIEvents.h"
#include "app/util/UtilQuill.h"
#include "painting/GamingModel.h"
#include "painting/ModelGaming.h"
#include "painting/hints/PlayerModel.h"
#include "services/ads/ModelAD.h"
#include "services/analytics/EventTracker.h"

namespace Velloran {
namespace {

constexpr auto HintPlacement = "hint_zoomIn";
/// A reward waits this long when the page was torn down for the ad.
constexpr int RebuildGraceMilliseconds = 1000;

PlayerModel& Player() {
    return MainBus::Get<PlayerModel>();
}

}  // namespace

void GamingHints::OnCreate() {
    _parts.HintButton->Clicked.Connect(this, &GamingHints::OnClickItemTips);
    _parts.Offer->Triggered.Connect(this, &GamingHints::OnDoubleADTriggered);
    _parts.Strip->GroupSelected.Connect(this, &GamingHints::OnGroupSelected);
    Player().OnItemStatusUpdate.Connect(this, &GamingHints::UpdateItems);
}

void GamingHints::UpdateItems() {
    const bool enough = Player().IsEnoughItemTips();
    _parts.Count->SetText(Player().ItemTipsCountDisplay());
    _parts.CountBadge->SetActive(enough);
    _parts.AdBadge->SetActive(!enough);
    if (!enough) {
        EventTracker::RewardADEntryShow(HintPlacement);
    }
}

Task<> GamingHints::OnClickItemTips() {
    if (Player().IsEnoughItemTips()) {
        UseHint();
    } else if (co_await WatchAd(HintPlacement)) {
        // The reward only fills the stock; the player has to tap again to use it.
        co_await GrantHints(1, "1hint");
    }
}

void GamingHints::UseHint() {
    // Taken before the glide starts, to tell afterwards whether the view has anywhere to go.
    const Vec2 lastPos = _parts.View->ContentPosition();
    const std::optional<Vec2> target = FocusToNextArea();
    // No group is selected, or the selected one has no unfilled area left.
    if (!target) {
        _parts.Brush->SendToastSelectFirst();
        return;
    }
    // The view is there already, so no hint is spent.
    if (UtilQuill::IsEqual(*target, lastPos)) {
        _parts.Guide->ClickItem();
        return;
    }
    Player().UseItemTipsConfirm();
    AppModel& app = MainBus::Get<AppModel>();
    app.SetCurrentUseTipsCount(app.CurrentUseTipsCount() + 1);
    ++MainBus::Get<GamingModel>().SingleUseTipsCount;
    // Spending a hint emits no signal, so the button is refreshed here.
    UpdateItems();
    if (app.IsFirst24Hours()) {
        EventTracker::UseItemsFirst24Hours(app.CurrentUseTipsCount());
    }
}

std::optional<Vec2> GamingHints::FocusToNextArea() {
    const LevelGroupData* group = _parts.Brush->CurrentGroup();
    if (!group) {
        return std::nullopt;
    }
    // The regions keep the order of the group's list in the meta file, so the first unfilled one
    // is next, wherever the view is.
    const auto next = std::ranges::find(group->Regions, false, &LevelAreaData::BeingFilled);
    if (next == group->Regions.end()) {
        return std::nullopt;
    }
    const LevelAreaSource& area = (*next)->Source;
    const Vec2 position = MainBus::Get<GamingModel>().GamingRenderConfig.ToNormalized({area.NumberX, area.NumberY});
    return _parts.View->Focus(position, _parts.Numbers->GetNormalizedLevel(static_cast<int>(area.FontSize)));
}

Task<bool> GamingHints::WatchAd(std::string placement) {
    // The flag covers both ad buttons: a second tap gets the same false as an ad without a reward.
    if (std::exchange(_adRunning, true)) {
        co_return false;
    }
    co_await ModelGaming::Instance().GameProgressSave({.ByPage = true});
    const bool earned = co_await ModelAD::Instance().WatchForReward(std::move(placement));
    _adRunning = false;
    co_return earned;
}

Task<> GamingHints::GrantHints(int count, std::string type) {
    if (ModelGaming::Instance().IsNeedShowGaming()) {
        co_await Delay(RebuildGraceMilliseconds);
    }
    Player().AddNewItemTips(count, type);
}

void GamingHints::InitTreasure() {
    const ConfigModel& config = MainBus::Get<ConfigModel>();
    const bool show =
        config.NeedShowTreasureIcon(_parts.Brush->Record().Percent(), MainBus::Get<AppModel>().CurrentPaintAreaCount());
    _parts.Progress->SetGiftBoxPosition(static_cast<float>(config.TreasureTriggerProgress));
    _parts.Progress->ShowGiftBox(show);
    // When the gift box is not shown on the bar, later fills offer no chest either.
    _treasureShowed = !show;
}

void GamingHints::GamingTreasureCheck() {
    const ConfigModel& config = MainBus::Get<ConfigModel>();
    if (_treasureShowed ||
        !config.NeedShowTreasure(_parts.Brush->Record().Percent(), MainBus::Get<AppModel>().CurrentPaintAreaCount())) {
        return;
    }
    _treasureShowed = true;
    const auto onAppeared = [] {};
    // The count is copied, so the callback needs nothing of this component when it runs later.
    const auto onEarned = [count = config.TreasureItemCount] { Player().AddNewItemTips(count, "giftbox"); };
    MainBus::SendEvent(ComEventShowUI{PageType::TreasureChest, {onAppeared, onEarned}});
    _parts.Progress->ShowGiftBox(false);
    _parts.Offer->Release();
}

void GamingHints::CheckDoubleAD() {
    const ConfigModel& config = MainBus::Get<ConfigModel>();
    GamingModel& model = MainBus::Get<GamingModel>();
    // Holds the idle time at 0 during an offer, so the waiting starts anew after it. With a
    // trigger time of 30, an idle time of 31 brings the offer and 30 does not yet. When no ad is
    // ready the timer is left as it is, and the next check can try again.
    if (_parts.Offer->Running() || model.SingleDoubleADShowTime >= config.DoubleTipsShowCount) {
        model.SinglePlayerIdleTimer = 0;
    } else if (model.SinglePlayerIdleTimer > config.DoubleTipsTriggerTime) {
        _parts.Offer->Show(config.DoubleTipsDuration);
    }
}

Task<> GamingHints::OnDoubleADTriggered() {
    if (co_await WatchAd(GamingDoubleADController::Placement)) {
        // An ad without a reward leaves the offer to its own countdown.
        _parts.Offer->Release();
        MainBus::Get<GamingModel>().SinglePlayerIdleTimer = 0;
        co_await GrantHints(2, "2hint");
    }
}

void GamingHints::EnterGuide() {
    _parts.Guide->CheckAndEnterGuide(_parts.Brush->CurrentGroup() != nullptr, [this] { ScrollToAreaAndShowHand(); });
}

void GamingHints::ScrollToAreaAndShowHand() {
    // The tutorial glides for free: no hint is spent, and having no target is ignored.
    FocusToNextArea();
    _parts.Guide->ShowHand();
    _parts.Guide->ClearBottomText();
}

void GamingHints::OnGroupSelected(int /*index*/, eGroupClickType type) {
    // Other ways of selecting a group leave the tutorial as it is.
    if (type != eGroupClickType::Click) {
        return;
    }
    if (_parts.Guide->GuideType() == eGuideType::One) {
        ScrollToAreaAndShowHand();
    } else {
        _parts.Guide->ClearBottomText();
        _parts.Guide->HideHand();
    }
}

void GamingHints::Release() {
    _parts.Offer->Release();
    _parts.Guide->GetNode().SetActive(false);
}

}  // namespace Velloran
