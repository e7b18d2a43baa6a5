/*
 * Loads event rules from the home configuration and checks them whenever a usage counter changes.
 * A change leads through the listener to CheckIsMeed, which asks every rule IsMeet and calls Run
 * on those that hold. How often a rule may fire depends on its behavior: a flag in memory limits
 * it per run, a stored mark per installation, and otherwise it fires at each check.
 */
#include "services/remote/ModelRemoteCustomEvent.h"

#include <algorithm>

#include "app/NotifyMgr.h"
#include "app/state/CacheMgr.h"
#include "app/util/UtilQuill.h"
#include "services/analytics/EventTracker.h"

namespace Velloran {

bool RemoteCustomEventItem::IsMeet() const {
    const bool isSpent =
        _isSend || (Is(eRemoteCustomEventBehavior::OnlyOne) && CacheMgr::Instance().GetBool(MeetKey()));
    return !isSpent && ConditionsHold();
}

void RemoteCustomEventItem::Run() {
    // The rule is marked as spent before the event goes out, and also when there are no
    // destinations, in which case nothing is sent.
    if (Is(eRemoteCustomEventBehavior::EveryRunOnlyOne)) {
        _isSend = true;
    } else if (Is(eRemoteCustomEventBehavior::OnlyOne)) {
        CacheMgr::Instance().SetBool(MeetKey(), true);
    }
    if (const std::optional<EventTrackPlatform> destinations = Destinations()) {
        EventTracker::SendCustomEvent(EventName, *destinations);
    }
}

std::string RemoteCustomEventItem::MeetKey() const {
    return PreferenceKey::RemoteCustomEventPrefix + EventName + "_Meet";
}

void ModelRemoteCustomEvent::Init() {
    // The listener is added before the rules are loaded, because InitData dispatches this same
    // notification and the new rules would otherwise miss their first check.
    NotifyMgr::Instance().Notify.AddListener(NotifyKey::UsageCounterChanged, [this] { OnCheckCustomEvent(); });
    InitData();
}

void ModelRemoteCustomEvent::InitData() {
    const nlohmann::json list = UtilQuill::GetConfigValueByRemoteHome<nlohmann::json>("custom_event", nullptr);
    if (!list.is_null()) {
        SetData(list);
        // Counters may already meet a rule when it is loaded, so a check is set off without
        // waiting for the next change.
        NotifyMgr::Instance().Notify.Dispatch(NotifyKey::UsageCounterChanged);
    }
}

void ModelRemoteCustomEvent::SetData(const nlohmann::json& list) {
    for (RemoteRule& rule : RemoteRule::ReadList(list, GetCondition)) {
        // The first rule with a name wins, whether the second comes from a later call or from the
        // same list, as each one is added before the next is compared.
        if (std::ranges::count(_rules, rule.EventName, &RemoteRule::EventName) == 0) {
            _rules.emplace_back(std::move(rule));
        }
    }
}

ConditionPtr ModelRemoteCustomEvent::GetCondition(int type, const std::string& key, double needValue,
                                                  eRemoteEventSign sign) {
    // Types count from 1 to 7. A number such as 0 or 8 matches no case and ends in the null below.
    switch (static_cast<eRemoteCustomCondition>(type)) {
        case eRemoteCustomCondition::UserTotalTime:
            return std::make_unique<RemoteEventConUserTime>(key, needValue, sign);
        case eRemoteCustomCondition::UserTotalDay:
            return std::make_unique<RemoteEventConUserDay>(key, needValue, sign);
        case eRemoteCustomCondition::FinishPicNum:
            return std::make_unique<RemoteEventConFinishPicNum>(key, needValue, sign);
        case eRemoteCustomCondition::OpenPicNum:
            return std::make_unique<RemoteEventConOpenPicNum>(key, needValue, sign);
        case eRemoteCustomCondition::RewardAdNum:
            return std::make_unique<RemoteEventConRewardADNum>(key, needValue, sign);
        case eRemoteCustomCondition::IntersAdNum:
            return std::make_unique<RemoteEventConIntersADNum>(key, needValue, sign);
        case eRemoteCustomCondition::ItemNum:
            return std::make_unique<RemoteEventConItemNum>(key, needValue, sign);
    }
    return nullptr;
}

void ModelRemoteCustomEvent::CheckIsMeed() {
    for (RemoteCustomEventItem& rule : _rules) {
        if (rule.IsMeet()) {
            rule.Run();
        }
    }
}

}  // namespace Velloran
