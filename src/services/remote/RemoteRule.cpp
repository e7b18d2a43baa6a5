/*
 * Turns a JSON list from the home configuration into rules, and tells of a finished rule whether
 * its conditions hold and where its event goes. Each entry is read on its own, and its numbers are
 * checked before they are converted, so a malformed entry costs only itself. The caller's maker
 * builds the conditions, which leaves the meaning of the action number to the kind of rule.
 */
#include "services/remote/RemoteRule.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/state/PreferenceKeys.h"
#include "app/util/UtilJson.h"
#include "engine/core/Log.h"
#include "engine/core/Result.h"

namespace Velloran {
namespace {

/// Whether `value` is an object in which each of these members is missing or a number within 32-bit range.
bool HoldsNumbers(const nlohmann::json& value, std::initializer_list<const char*> keys) {
    return value.is_object() && std::ranges::all_of(keys, [&value](const char* key) {
               const nlohmann::json* member = UtilJson::Find(value, key);
               // Keeps the later conversions to int within range. The limit is symmetric:
               // -2147483647 passes and -2147483648 does not. A fraction such as 0.5 passes too.
               return !member ||
                      (member->is_number() && std::abs(member->get<double>()) <= std::numeric_limits<int>::max());
           });
}

Result<RemoteRule> ReadRule(const nlohmann::json& entry, RemoteRule::ConditionMaker makeCondition) {
    const nlohmann::json* conditions = UtilJson::ToDataList(entry, "conditions");
    if (!conditions || !HoldsNumbers(entry, {"platform", "behavoir"})) {
        return Failure{"it is malformed"};
    }
    RemoteRule rule{.EventName = UtilJson::ToDataStr(entry, "key"),
                    .Platform = static_cast<eRemoteEventPlatform>(UtilJson::ToDataInt(entry, "platform", 0)),
                    .Behavior = UtilJson::ToDataInt(entry, "behavoir", 0)};
    // A rule's state is kept in the preferences under its key, where it must not replace the player's.
    if (rule.EventName.empty() || PreferenceKey::IsReserved(rule.EventName)) {
        return Failure{"its key is empty or reserved"};
    }
    for (const nlohmann::json& condition : *conditions) {
        if (!HoldsNumbers(condition, {"action", "value", "equal"})) {
            return Failure{"a condition is malformed"};
        }
        rule.Conditions.push_back(makeCondition(
            UtilJson::ToDataInt(condition, "action", 1), rule.EventName, UtilJson::ToDataFloat(condition, "value", 1),
            static_cast<eRemoteEventSign>(UtilJson::ToDataInt(condition, "equal", 0))));
        // One unknown condition drops the whole rule, since leaving out just the condition would
        // let the event go out too easily.
        if (!rule.Conditions.back()) {
            return Failure{"a condition is of an unknown kind"};
        }
    }
    return rule;
}

}  // namespace

std::vector<RemoteRule> RemoteRule::ReadList(const nlohmann::json& list, ConditionMaker makeCondition) {
    std::vector<RemoteRule> rules;
    if (!list.is_array()) {
        Log::Warning("Remote rules are ignored: they are no list");
        return rules;
    }
    for (const nlohmann::json& entry : list) {
        if (Result<RemoteRule> rule = ReadRule(entry, makeCondition)) {
            rules.push_back(std::move(*rule));
        } else {
            Log::Warning("The remote rule \"{}\" is ignored: {}", UtilJson::ToDataStr(entry, "key"), rule.Error());
        }
    }
    return rules;
}

bool RemoteRule::ConditionsHold() const {
    // True for a rule whose list of conditions is empty, as `all_of` holds for an empty range.
    return std::ranges::all_of(Conditions, &IRemoteEventCondition::IsMeet);
}

std::optional<EventTrackPlatform> RemoteRule::Destinations() const {
    switch (Platform) {
        case eRemoteEventPlatform::all:
            return EventTrackPlatform::All;
        case eRemoteEventPlatform::firebase:
            return EventTrackPlatform::Firebase;
        case eRemoteEventPlatform::facebook:
            return EventTrackPlatform::Facebook;
        case eRemoteEventPlatform::appsFlyer:
            return EventTrackPlatform::AppsFlyer;
        case eRemoteEventPlatform::QuenbyEvent:
            return EventTrackPlatform::QuenbyEvent;
    }
    // Reached by a number such as 7, which `ReadRule` casts without comparing it with the enum's
    // values.
    return std::nullopt;
}

}  // namespace Velloran
