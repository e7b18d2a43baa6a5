#pragma once

#include <string>

#include "app/MainBus.h"
#include "app/state/AppModel.h"

namespace Velloran {

enum class eRemoteEventSign { Less = -1, Equal = 0, More = 1 };

/// One condition of a remote rule: a number of the player's, compared with the one that the rule needs. Owned by its
/// rule. Main thread only.
class IRemoteEventCondition {
public:
    IRemoteEventCondition(std::string key, double needValue, eRemoteEventSign sign)
        : _key(std::move(key)), _needValue(needValue), _sign(sign) {}
    virtual ~IRemoteEventCondition() = default;

    virtual double GetMyData() const = 0;
    /// `Equal` means "at least" when the needed value is no whole number, since a sum would rarely hit that exactly.
    bool IsMeet() const;

protected:
    /// The rule's.
    std::string _key;

private:
    double _needValue;
    eRemoteEventSign _sign;
};

/// The revenue that the rule has gathered.
class RemoteEventConValue : public IRemoteEventCondition {
public:
    using IRemoteEventCondition::IRemoteEventCondition;
    double GetMyData() const override;
};

template <int (AppModel::*Counter)() const>
class RemoteEventConCounter : public IRemoteEventCondition {
public:
    using IRemoteEventCondition::IRemoteEventCondition;
    double GetMyData() const override { return (MainBus::Get<AppModel>().*Counter)(); }
};

using RemoteEventConUserTime = RemoteEventConCounter<&AppModel::CurrentPlayMinutes>;
using RemoteEventConUserDay = RemoteEventConCounter<&AppModel::CurrentUserDay>;
using RemoteEventConFinishPicNum = RemoteEventConCounter<&AppModel::CurrentFinishLevelCount>;
using RemoteEventConOpenPicNum = RemoteEventConCounter<&AppModel::CurrentPlayLevelCount>;
using RemoteEventConRewardADNum = RemoteEventConCounter<&AppModel::CurrentRewardADCount>;
using RemoteEventConIntersADNum = RemoteEventConCounter<&AppModel::CurrentIntersADCount>;
using RemoteEventConItemNum = RemoteEventConCounter<&AppModel::CurrentUseTipsCount>;

}  // namespace Velloran
