#pragma once

#include <optional>
#include <string>

#include "app/BaseSystem.h"
#include "app/util/DebugLogger.h"
#include "catalogue/api/ApiRecords.h"

namespace Velloran {

/// Why a launch answer could not be used. The last two also name where an answer came from.
enum class eFailType { NetError = 0, LocalSerialize = 1, NetSerialize = 2 };

std::string ToString(eFailType type);

/// The catalogue's share of start-up: it gets a launch answer from the service, the cache or the seed data, and turns
/// it into banners, categories and the home configuration. Owned by `MainBus`. Main thread only.
class MainSystem : public BaseSystem {
public:
    /// Whether the last attempt at launching applied an answer.
    bool LaunchDataReady = false;

    /// Each call gives a new attempt, which starts when it is awaited.
    Task<> AsyncInit() override;

    /// Nothing, and a report, when the answer does not parse; `url` and `source` go into that report.
    Task<std::optional<ApiLaunchStruct>> ParseLaunchData(Bytes data, std::string url, eFailType source);
    /// Parses the answer and applies it.
    Task<bool> LoadLaunchDataFromJson(Bytes data, std::string url, eFailType source);

private:
    Task<> Launch();
    void InitDailyData();
    Task<> PrepareLaunchDataAsync();
    void ApplyHomeConfig(const ApiLaunchStruct& launch);

    DebugLogger _logger{"MainSystem", true};
};

}  // namespace Velloran
