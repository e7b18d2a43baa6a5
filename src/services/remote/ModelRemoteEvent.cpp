/*
 * Keeps a running sum of ad revenue for each rule and sends value events when the rules'
 * conditions hold. A revenue must first go through AddReturnValueData and then through
 * CheckIsMeed, or the sums that are tested and sent would lack it. Sums and marks live in the
 * preferences under keys made from the event name, so they outlast the run, while the rules
 * themselves are held in memory.
 */
#include "services/remote/ModelRemoteEvent.h"

#include <algorithm>

#include "app/state/CacheMgr.h"
#include "services/analytics/EventTracker.h"

namespace Velloran {
namespace {

/// Floats, as the sums are, so that a sum of exactly the threshold reaches it.
constexpr std::pair<const char*, float> BuiltInThresholds[] = {
    {"ad_revenue_001", 0.01f}, {"ad_revenue_005", 0.05f}, {"ad_revenue_010", 0.1f}};

}  // namespace

bool RemoteEventItem::IsMeet() {
    const std::string meetKey = EventName + "_Meet";
    // Once a NotClear rule has met its conditions, the stored mark stands in for them and they are
    // not looked at again.
    if (Is(eRemoteBehavior::NotClear) && CacheMgr::Instance().GetBool(meetKey)) {
        return true;
    }
    if (!ConditionsHold()) {
        return false;
    }
    // Written for both behaviors, though the check above reads it for NotClear alone.
    CacheMgr::Instance().SetBool(meetKey, true);
    return true;
}

void RemoteEventItem::Run(double revenue) {
    const std::string sendKey = EventName + "_send";
    double value = revenue;
    if (Is(eRemoteBehavior::EveryTimeClear)) {
        // The sum has to be read before it is cleared. Revenues of 0.004 and 0.007 make 0.011; if
        // the conditions then hold, 0.011 is sent and the next sum starts from 0.
        value = ModelRemoteEvent::GetValue(EventName);
        ModelRemoteEvent::Clear(EventName);
    } else if (Is(eRemoteBehavior::NotClear) && !CacheMgr::Instance().GetBool(sendKey)) {
        value = ModelRemoteEvent::GetValue(EventName);
        CacheMgr::Instance().SetBool(sendKey, true);
    }
    if (const std::optional<EventTrackPlatform> destinations = Destinations()) {
        EventTracker::SendValueReturn(EventName, value, *destinations);
    }
}

void ModelRemoteEvent::Init() {
    for (const auto& [name, threshold] : BuiltInThresholds) {
        RemoteEventItem rule({.EventName = name, .Behavior = static_cast<int>(eRemoteBehavior::EveryTimeClear)});
        // The condition gets the rule's own name as its key, the same key under which AddValue
        // keeps the sum.
        rule.Conditions.push_back(std::make_unique<RemoteEventConValue>(name, threshold, eRemoteEventSign::Equal));
        // A loaded rule of the same name is replaced where it stands, so names stay unique and the
        // sum stored under that name carries on.
        if (RemoteEventItem* loaded = Find(name)) {
            *loaded = std::move(rule);
        } else {
            _rules.push_back(std::move(rule));
        }
    }
}

void ModelRemoteEvent::SetData(const nlohmann::json& list) {
    for (RemoteRule& rule : RemoteRule::ReadList(list, GetCondition)) {
        // A name that is already present keeps its rule, so a built-in rule is not overridden by a
        // list that arrives after Init.
        if (!Find(rule.EventName)) {
            _rules.emplace_back(std::move(rule));
        }
    }
}

ConditionPtr ModelRemoteEvent::GetCondition(int type, const std::string& key, double needValue, eRemoteEventSign sign) {
    switch (static_cast<eRemoteCondition>(type)) {
        case eRemoteCondition::Value:
            return std::make_unique<RemoteEventConValue>(key, needValue, sign);
        case eRemoteCondition::OpenPicNum:
            return std::make_unique<RemoteEventConOpenPicNum>(key, needValue, sign);
        case eRemoteCondition::FinishPicNum:
            return std::make_unique<RemoteEventConFinishPicNum>(key, needValue, sign);
        case eRemoteCondition::ItemNum:
            return std::make_unique<RemoteEventConItemNum>(key, needValue, sign);
        case eRemoteCondition::RewardAdNum:
            return std::make_unique<RemoteEventConRewardADNum>(key, needValue, sign);
        case eRemoteCondition::IntersAdNum:
            return std::make_unique<RemoteEventConIntersADNum>(key, needValue, sign);
        case eRemoteCondition::UserDay:
            return std::make_unique<RemoteEventConUserDay>(key, needValue, sign);
        case eRemoteCondition::UserTime:
            return std::make_unique<RemoteEventConUserTime>(key, needValue, sign);
    }
    return nullptr;
}

void ModelRemoteEvent::AddReturnValueData(double revenue) {
    for (const RemoteEventItem& rule : _rules) {
        // The sum grows for every rule, whatever its conditions say at the moment, so a rule held
        // back by another condition still counts earlier revenue.
        AddValue(rule.EventName, revenue);
    }
}

void ModelRemoteEvent::CheckIsMeed(double revenue) {
    for (RemoteEventItem& rule : _rules) {
        if (rule.IsMeet()) {
            rule.Run(revenue);
        }
    }
}

void ModelRemoteEvent::AddValue(const std::string& eventName, double value) {
    // Uses the bare event name as the key. The "_Meet" and "_send" marks add a suffix, which keeps
    // them apart from the sum.
    CacheMgr::Instance().SetDouble(eventName, GetValue(eventName) + value);
}

double ModelRemoteEvent::GetValue(const std::string& eventName) {
    return CacheMgr::Instance().GetDouble(eventName);
}

void ModelRemoteEvent::Clear(const std::string& eventName) {
    CacheMgr::Instance().SetDouble(eventName, 0);
}

// The pointer leads into the vector, so it must not be kept across an insertion, which may move
// the rules.
RemoteEventItem* ModelRemoteEvent::Find(const std::string& eventName) {
    const auto found = std::ranges::find(_rules, eventName, &RemoteRule::EventName);
    return found == _rules.end() ? nullptr : &*found;
}

}  // namespace Velloran
