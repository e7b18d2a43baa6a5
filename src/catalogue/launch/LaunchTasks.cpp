/*
 * Carries out the launch steps that the task queue runs in turn. The request task sets the service
 * against a deadline and leaves its bytes in `ModelLaunch`; the entry task, which must come after
 * it, prefers the service's bytes to the cached ones and has `MainSystem` apply them. Steps that
 * wait run as coroutines and release the queue by calling `Finish`, which the request may do well
 * before its own flow ends.
 */
#include "catalogue/launch/LaunchTasks.h"

#include "app/MainBus.h"
#include "app/device/NativeUtil.h"
#include "app/device/OptimizeSystem.h"
#include "app/state/AppModel.h"
#include "app/state/Define.h"
#include "app/util/UtilQuill.h"
#include "catalogue/api/ApiModel.h"
#include "catalogue/cache/CacheSystem.h"
#include "catalogue/launch/MainSystem.h"
#include "catalogue/launch/ModelLaunch.h"
#include "catalogue/lists/ModelForYou.h"
#include "catalogue/network/NetworkSystem.h"
#include "engine/core/Log.h"
#include "engine/net/DNSCache.h"
#include "services/analytics/EventTracker.h"
#include "services/analytics/TrackDataMgr.h"

namespace Velloran {
namespace {

constexpr float FirstRunDeadlineSeconds = 2.5F;
constexpr float DeadlineSeconds = 1.5F;

}  // namespace

void GameDNS::Run() {
    DNSCache::Instance().Prefetch(Define::ServerHostName());
    Finish();
}

// `Run` drops the returned task, so exceptions are caught and logged here; one that got past would
// skip `Finish` and hold up the queue.
Task<> AsyncLaunchTask::RunToEnd() {
    try {
        co_await RunAsync();
    } catch (const std::exception& exception) {
        Log::Error("A launch task failed: {}", exception.what());
    }
    Finish();
}

float GameTaskRequest::GetHttpMaxEnterTime() {
    return MainBus::Get<AppModel>().IsFirstRun() ? FirstRunDeadlineSeconds : DeadlineSeconds;
}

Task<> GameTaskRequest::RunAsync() {
    ModelLaunch& launch = ModelLaunch::Instance();
    // An answer kept from an earlier attempt in this run makes a new request needless.
    if (launch.serverBytes) {
        co_return;
    }
    co_await NextFrame();

    const std::string url = MainBus::Get<ApiModel>().GetApiLaunchUrl();
    const std::string key = MainBus::Get<ApiModel>().GetApiLaunchKey();
    const GetRequestPtr request = ApiModel::MakeRequest(url);
    const Task<std::optional<Bytes>> fetch = MainBus::Get<NetworkSystem>().AsyncGet(request);
    // Ends when the answer comes or the time is up; in the second case the request goes on and is
    // awaited further down.
    co_await UtilQuill::WaitBool([fetch] { return fetch.IsCompleted(); }, GetHttpMaxEnterTime());
    if (!fetch.IsCompleted()) {
        co_await LoadLocalDataAsync(url);
    }

    const std::optional<Bytes> answer = co_await fetch;
    if (answer && co_await MainBus::Get<MainSystem>().ParseLaunchData(*answer, url, eFailType::NetSerialize)) {
        launch.serverBytes = answer;
        // Before the cache write, so that the queue need not wait for storage.
        Finish();
        co_await MainBus::Get<CacheSystem>().SetAPICache(key, *answer);
        co_return;
    }
    co_await LoadLocalDataAsync(url);
    // An answer that came but did not parse was already reported by `ParseLaunchData`.
    if (!answer) {
        EventTracker::LaunchApiFailed(request->Message, url, ToString(eFailType::NetError), std::nullopt,
                                      NativeUtil::GetNetworkType());
    }
}

/// Lets the launch go on if the cache has an answer that parses.
Task<> GameTaskRequest::LoadLocalDataAsync(std::string url) {
    ModelLaunch& launch = ModelLaunch::Instance();
    // The flag allows one read per task: after a timeout with an unusable cache entry, a request
    // that then fails comes here again and does not repeat the read.
    if (!launch.localBytes && !std::exchange(_cacheWasRead, true)) {
        const auto cached =
            co_await MainBus::Get<CacheSystem>().GetAPICache(MainBus::Get<ApiModel>().GetApiLaunchKey());
        if (cached && co_await MainBus::Get<MainSystem>().ParseLaunchData(*cached, url, eFailType::LocalSerialize)) {
            launch.localBytes = cached;
        }
    }
    if (launch.localBytes) {
        Finish();
    }
}

void GameTaskUpdateSettings::Run() {
    OptimizeSystem::Instance().UpdateSettings();
    Finish();
}

Task<> GameEnter::RunAsync() {
    const ModelLaunch& launch = ModelLaunch::Instance();
    MainSystem& main = MainBus::Get<MainSystem>();
    // Reset first, so that an attempt without any bytes leaves it false.
    main.LaunchDataReady = false;
    if (const std::optional<Bytes>& data = launch.serverBytes ? launch.serverBytes : launch.localBytes) {
        const eFailType source = launch.serverBytes ? eFailType::NetSerialize : eFailType::LocalSerialize;
        main.LaunchDataReady =
            co_await main.LoadLaunchDataFromJson(*data, MainBus::Get<ApiModel>().GetApiLaunchUrl(), source);
    }
    MainBus::Instance().RequestStopwatch.Stop();
    TrackDataMgr::Instance().Start();
    co_await ModelForYou::Instance().Init();
}

}  // namespace Velloran
