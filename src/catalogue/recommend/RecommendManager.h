#pragma once

#include "app/util/DebugLogger.h"
#include "catalogue/recommend/RecommendModel.h"
#include "engine/async/Task.h"
#include "engine/core/Bytes.h"

namespace Velloran {

/// The recommendation's state, for the debug page.
struct DebugData {
    std::string Token;
    int Sum = 0;
    int Used = 0;
    int EachNum = 0;
    int Sort = 0;
};

/// Brings older pictures back: it keeps the service's recommendation list shuffled on the device, and each day hands
/// the next few that the player has not started to the library, for "New". Reached through `RecommendHelper`. Main
/// thread only.
class RecommendManager {
public:
    /// Sends today's picks, once the launch has succeeded and the remote flags are in. A new token replaces the list.
    Task<> UpdateRecommend(std::string token);

    /// Takes the remote-config flag; it is reported if the recommendation was on until now.
    void UpdateConfigAbTest(bool isOn);
    void UpdateConfigEnable(bool isOn) { _model.SetEnable(isOn); }
    void UpdateConfigNum(int num) { _model.SetNum(num); }
    void UpdateConfigSort(int sort) { _model.SetSort(sort); }

    DebugData GetDebugData() const;
    /// Has the next launch pick anew.
    void DebugUpdateToday() { _model.SetTodayIndex(""); }
    /// Has the next launch download the list again.
    void DebugUpdateAll() { _model.SetToken(""); }

private:
    using Levels = std::vector<LevelDataPtr>;

    Task<Levels> GetRecommendToday(std::string token);
    void PickNewDay(const Levels& list, const std::string& token);
    Task<> GetFullRecommend(std::string token);
    Task<> FetchLatest(std::string token);
    Task<std::optional<Bytes>> RandomList(Bytes data);
    Task<std::optional<Levels>> ParseList(std::optional<Bytes> data);
    Task<> Report(bool isOn);

    RecommendModel _model;
    DebugLogger _log{"Recommend", true};
};

}  // namespace Velloran
