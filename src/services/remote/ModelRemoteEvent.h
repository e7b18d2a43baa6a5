#pragma once

#include "app/Singleton.h"
#include "services/remote/RemoteRule.h"

namespace Velloran {

enum class eRemoteBehavior {
    EveryTimeClear,  ///< Sends the sum and starts a new one.
    NotClear,        ///< Sends the sum once, and from then on each revenue.
};

enum class eRemoteCondition {
    Value = 1,
    OpenPicNum,
    FinishPicNum,
    ItemNum,
    RewardAdNum,
    IntersAdNum,
    UserDay,
    UserTime
};

/// A rule that adds up ad revenue and sends it as a value event. Its state is in the preferences.
class RemoteEventItem : public RemoteRule {
public:
    explicit RemoteEventItem(RemoteRule rule) : RemoteRule(std::move(rule)) {}

    /// Also notes that the conditions have held.
    bool IsMeet();
    /// `revenue` is the one that has just been added.
    void Run(double revenue);

private:
    bool Is(eRemoteBehavior behavior) const { return Behavior == static_cast<int>(behavior); }
};

/// The value rules and their sums, in US dollars. Reached through `RemoteEventMgr`. Main thread only.
class ModelRemoteEvent : public QSingleton<ModelRemoteEvent> {
public:
    /// Installs the built-in rules, in place of any with the same keys.
    void Init();
    /// Adds the rules whose keys are new.
    void SetData(const nlohmann::json& list);
    /// `type` is an `eRemoteCondition`; null when it is none.
    static ConditionPtr GetCondition(int type, const std::string& key, double needValue, eRemoteEventSign sign);

    /// Adds a revenue to the sum of every rule.
    void AddReturnValueData(double revenue);
    /// Runs the rules that hold after that.
    void CheckIsMeed(double revenue);

    static void AddValue(const std::string& eventName, double value);
    static double GetValue(const std::string& eventName);
    static void Clear(const std::string& eventName);

private:
    RemoteEventItem* Find(const std::string& eventName);

    std::vector<RemoteEventItem> _rules;
};

}  // namespace Velloran
