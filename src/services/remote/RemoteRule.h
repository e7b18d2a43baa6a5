#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "services/analytics/EventFormat.h"
#include "services/remote/RemoteEventConditions.h"

namespace Velloran {

enum class eRemoteEventPlatform { all, firebase, facebook, appsFlyer, QuenbyEvent };

using ConditionPtr = std::unique_ptr<IRemoteEventCondition>;

/// What the two kinds of remote rule share: an event, its destinations and the conditions for sending it.
struct RemoteRule {
    /// Null for a kind of condition that is unknown.
    using ConditionMaker = ConditionPtr (*)(int type, const std::string& key, double needValue, eRemoteEventSign sign);

    /// The rules of a list from the home configuration. One that is malformed, or whose key is empty or one of the
    /// game's own preference keys, is logged and left out.
    static std::vector<RemoteRule> ReadList(const nlohmann::json& list, ConditionMaker makeCondition);

    bool ConditionsHold() const;
    /// Nothing for a platform that is unknown.
    std::optional<EventTrackPlatform> Destinations() const;

    /// Also the rule's identity.
    std::string EventName;
    eRemoteEventPlatform Platform = eRemoteEventPlatform::all;
    /// How the rule repeats; each kind of rule has its own meanings for the number.
    int Behavior = 0;
    std::vector<ConditionPtr> Conditions;
};

}  // namespace Velloran
