#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "app/state/CacheMgr.h"
#include "painting/works/LevelData.h"

namespace Velloran {

/// The state of the daily recommendation, read and written straight through to the preferences. Owned by
/// `RecommendManager`. Main thread only.
class RecommendModel {
public:
    /// The whole list in its stored order, once a launch has loaded it.
    std::optional<std::vector<LevelDataPtr>> RecommendList;

    bool Enable() const { return Store().GetBool(PreferenceKey::RecommendEnable, true); }
    void SetEnable(bool enable) { Store().SetBool(PreferenceKey::RecommendEnable, enable); }

    /// Pictures per day.
    int Num() const { return Store().GetInt(PreferenceKey::RecommendNum, 2); }
    void SetNum(int num) { Store().SetInt(PreferenceKey::RecommendNum, std::max(num, 0)); }

    /// The insert position; see `LevelDataList::SetInsertData`.
    int Sort() const { return Store().GetInt(PreferenceKey::RecommendSort, 1); }
    void SetSort(int sort) { Store().SetInt(PreferenceKey::RecommendSort, sort); }

    /// Names the list that is kept on the device.
    std::string Token() const { return Store().GetString(PreferenceKey::RecommendToken); }
    void SetToken(std::string token) { Store().SetString(PreferenceKey::RecommendToken, std::move(token)); }

    /// The index after the last picture picked.
    int LastIndex() const { return Store().GetInt(PreferenceKey::RecommendIndex); }
    void SetLastIndex(int index) { Store().SetInt(PreferenceKey::RecommendIndex, index); }

    /// The indices of today's picks, such as "4,5".
    std::string TodayIndex() const { return Store().GetString(PreferenceKey::RecommendToday); }
    void SetTodayIndex(std::string indices) { Store().SetString(PreferenceKey::RecommendToday, std::move(indices)); }

private:
    static CacheMgr& Store() { return CacheMgr::Instance(); }
};

}  // namespace Velloran
