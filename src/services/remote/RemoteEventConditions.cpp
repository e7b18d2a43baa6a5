/*
 * Decides whether a condition holds by comparing the player's number, which each subclass
 * supplies, with the needed value.
 */
#include "services/remote/RemoteEventConditions.h"

#include "app/util/UtilJson.h"
#include "services/remote/ModelRemoteEvent.h"

namespace Velloran {

bool IRemoteEventCondition::IsMeet() const {
    const double data = GetMyData();
    switch (_sign) {
        case eRemoteEventSign::Less:
            return data < _needValue;
        case eRemoteEventSign::More:
            return data > _needValue;
        case eRemoteEventSign::Equal:
            return UtilJson::IsInt(_needValue) ? data == _needValue : data >= _needValue;
    }
    // Reached by a sign outside the enum, which a cast from JSON can yield.
    return false;
}

double RemoteEventConValue::GetMyData() const {
    return ModelRemoteEvent::GetValue(_key);
}

}  // namespace Velloran
