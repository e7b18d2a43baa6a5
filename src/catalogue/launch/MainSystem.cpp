/*
 * Drives a launch attempt and turns the answer into what the pages show. `AsyncInit` leads through
 * `Launch` to the task queue of `ModelLaunch`, whose tasks call back here: `ParseLaunchData` tests
 * whether bytes are usable, and `LoadLaunchDataFromJson` parses the chosen bytes again and applies
 * them. Banners and categories replace those of an earlier attempt in the models on `MainBus`; the
 * home configuration does so when the answer has one.
 */
#include "catalogue/launch/MainSystem.h"

#include "app/MainBus.h"
#include "app/device/NativeUtil.h"
#include "app/device/OptimizeSystem.h"
#include "app/state/AppModel.h"
#include "app/state/ConfigModel.h"
#include "app/util/ValueText.h"
#include "catalogue/cache/CacheSystem.h"
#include "catalogue/launch/ModelLaunch.h"
#include "catalogue/lists/DailyModel.h"
#include "catalogue/lists/LibraryModel.h"
#include "catalogue/lists/ModelForYou.h"
#include "catalogue/recommend/RecommendHelper.h"
#include "catalogue/thumbnails/ThumbnailItem.h"
#include "engine/async/ThreadPool.h"
#include "painting/works/GallerySystem.h"
#include "services/analytics/EventTracker.h"
#include "services/remote/RemoteConfigManager.h"

namespace Velloran {
namespace {

bool IsFirstRun() {
    return MainBus::Get<AppModel>().IsFirstRun();
}

void ApplyBanners(const std::vector<LaunchBannerStruct>& records) {
    std::vector<BannerData>& banners = MainBus::Get<LibraryModel>().BannerData;
    banners.clear();
    for (const LaunchBannerStruct& record : records) {
        // The number is kept even when the enum does not name it; `BannerData::OnClick` then does
        // nothing. `Index` is worked out before the push, so the first banner gets 0 + 1 = 1.
        banners.push_back({.Type = static_cast<BannerData::ActionType>(record.mold_form),
                           .ActionParam = record.spider_web,
                           .Thumbnail = ThumbnailItem::Create(record.desert_mirage, IsFirstRun(), "banner"),
                           .Index = static_cast<int>(banners.size()) + 1});
    }
}

void ApplyCategories(const std::vector<LaunchCategoryStruct>& records) {
    LibraryModel& library = MainBus::Get<LibraryModel>();
    library.CategoryData.clear();
    for (const LaunchCategoryStruct& record : records) {
        // Called for every category; `ModelForYou` keeps the id of the For You one alone, for its
        // later request.
        ModelForYou::Instance().SetForYouCategoryId(record.pigeonhole_title, record.footprint_marker);
        auto list = std::make_shared<LevelDataList>(record.footprint_marker, record.pigeonhole_stamp);
        if (record.pigeonhole_title == ForYouCategoryName) {
            // The size before the push is the index that this category is about to get: with two
            // already in, 2.
            library.CategoryDefaultIndex = static_cast<int>(library.CategoryData.size());
            list->UseOfflineCache = IsFirstRun();
        }
        library.CategoryData.push_back({.id = record.footprint_marker,
                                        .Uuid = record.pigeonhole_stamp,
                                        .Name = record.pigeonhole_title,
                                        .DisplayName = record.tongue_pigeonhole_title,
                                        .LevelDataList = std::move(list)});
    }
}

}  // namespace

std::string ToString(eFailType type) {
    // Listed by the enum's values 0, 1, 2; these texts go into the failure events.
    return EnumName(type, {"NetError", "LocalSerialize", "NetSerialize"});
}

Task<> MainSystem::AsyncInit() {
    return Task<>::Deferred([this] { return Launch(); });
}

Task<> MainSystem::Launch() {
    if (IsFirstRun()) {
        // Awaited before the launch tasks are queued, because the request task may read the cache.
        co_await MainBus::Get<CacheSystem>().InitOfflineCache();
    }
    InitDailyData();
    co_await PrepareLaunchDataAsync();
}

void MainSystem::InitDailyData() {
    MainBus::Get<DailyModel>().DailyDataList = std::make_shared<DailyDataList>();
}

Task<> MainSystem::PrepareLaunchDataAsync() {
    // `GameEnter` stops this watch once the launch data has been handled.
    MainBus::Instance().RequestStopwatch = CompStopwatch::StartNew();
    co_await ModelLaunch::Instance().LoadDataAsync();
}

Task<std::optional<ApiLaunchStruct>> MainSystem::ParseLaunchData(Bytes data, std::string url, eFailType source) {
    // The job captures its own `data`, because the failure report below still needs the bytes.
    Result<ApiLaunchStruct> launch = co_await RunOnPool([data] { return ApiRecords::ReadLaunch(data); });
    if (!launch) {
        _logger.LogError(launch.Error());
        EventTracker::LaunchApiFailed(launch.Error(), url, ToString(source), data, NativeUtil::GetNetworkType());
        co_return std::nullopt;
    }
    co_return std::move(*launch);
}

Task<bool> MainSystem::LoadLaunchDataFromJson(Bytes data, std::string url, eFailType source) {
    co_await MainBus::Get<CacheSystem>().ThumbCacheSetReady.GetTask();
    // Entries made before the works are known would show, and then save, a started picture without its progress.
    co_await MainBus::Get<GallerySystem>().Loaded();
    const std::optional<ApiLaunchStruct> launch = co_await ParseLaunchData(std::move(data), std::move(url), source);
    // The models have not been touched up to here, so bytes that do not parse leave the previous
    // banners and categories standing.
    if (!launch) {
        co_return false;
    }
    ApplyBanners(launch->kite_flying);
    ApplyCategories(launch->pigeon_hole);
    ApplyHomeConfig(*launch);
    if (launch->time_tag) {
        RecommendHelper::Instance().UpdateRecommend(*launch->time_tag);
    }
    co_await RemoteConfigManager::Instance().Init();
    // Again, since the device's tier depends on the home configuration.
    OptimizeSystem::Instance().UpdateAndroidSettings();
    co_return true;
}

void MainSystem::ApplyHomeConfig(const ApiLaunchStruct& launch) {
    // Without a configuration in the answer, the one already held stays in force.
    if (launch.param_config.is_null()) {
        return;
    }
    MainBus::Get<ConfigModel>().RemoteConfigJson = launch.param_config;
    for (const auto& [key, value] : launch.param_config.items()) {
        // `dump` would put quotes round a string, so strings are taken out directly.
        _logger.Log(fmt::format("main system {} {}", key, value.is_string() ? value.get<std::string>() : value.dump()));
    }
}

}  // namespace Velloran
