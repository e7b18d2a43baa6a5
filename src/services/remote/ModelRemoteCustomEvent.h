#pragma once

#include "app/Singleton.h"
#include "services/remote/RemoteRule.h"

namespace Velloran {

enum class eRemoteCustomEventBehavior {
    EveryTimeRecord,  ///< At every check while the conditions hold.
    OnlyOne,          ///< Once per installation.
    EveryRunOnlyOne,  ///< Once per run.
};

enum class eRemoteCustomCondition {
    UserTotalTime = 1,
    UserTotalDay,
    FinishPicNum,
    OpenPicNum,
    RewardAdNum,
    IntersAdNum,
    ItemNum
};

/// A rule that sends an event without values.
class RemoteCustomEventItem : public RemoteRule {
public:
    explicit RemoteCustomEventItem(RemoteRule rule) : RemoteRule(std::move(rule)) {}

    bool IsMeet() const;
    void Run();

private:
    bool Is(eRemoteCustomEventBehavior behavior) const { return Behavior == static_cast<int>(behavior); }
    std::string MeetKey() const;

    bool _isSend = false;
};

/// Sends the events that the home configuration's "custom_event" rules ask for, as the usage counters change. The rules
/// are loaded once per run. Main thread only.
class ModelRemoteCustomEvent : public QSingleton<ModelRemoteCustomEvent> {
public:
    void Init();
    /// Adds the rules whose keys are new.
    void SetData(const nlohmann::json& list);
    /// `type` is an `eRemoteCustomCondition`; null when it is none.
    static ConditionPtr GetCondition(int type, const std::string& key, double needValue, eRemoteEventSign sign);

private:
    void InitData();
    void OnCheckCustomEvent() { CheckIsMeed(); }
    void CheckIsMeed();

    std::vector<RemoteCustomEventItem> _rules;
};

}  // namespace Velloran
