/*
 * Runs the scans and cleans of the cache folder one after another. Each request is chained behind
 * `_lastRun`, so no run replaces `_model` while another still works with it. A scan collects on
 * the calling thread what must be spared, measures and chooses on the thread pool, and brings the
 * finished model back. Cleaning then takes the two queues out of that model and deletes their
 * entries. Without a fitting configuration a scan only measures, and the queues stay empty.
 */
#include "catalogue/cache/CacheCleanerManager.h"

#include <algorithm>

#include "app/MainBus.h"
#include "app/device/NativeUtil.h"
#include "app/state/ConfigModel.h"
#include "catalogue/cache/CacheSystem.h"
#include "engine/async/ThreadPool.h"
#include "engine/async/Waits.h"
#include "engine/core/Log.h"
#include "painting/works/GalleryModel.h"

namespace Velloran {
namespace {

constexpr int DebugThumbLimit = 5;
constexpr int DebugLevelLimit = 10;

/// A scan that knows what to spare.
CacheCleanerModel CollectKeepSets() {
    CacheCleanerModel model;
    for (const auto& level : MainBus::Get<GalleryModel>().GetAllRegisteredLevel()) {
        // The thumbnail is spared for each registered picture, whatever its progress; only the
        // folder sets below depend on the save.
        model.HashSetThumbWhite.insert(CacheSystem::GetThumbFileName(level->LevelUuid, level->LevelThumbUrl));
        // A picture that is open without progress yet is no work, and its folder goes with the others.
        if (const LevelSaveData& save = level->LevelSave; save.IsCompleted()) {
            model.HashSetLevelCompleted.insert(level->LevelUuid);
        } else if (!save.IsNoProgress()) {
            model.HashSetLevelInProgress.insert(level->LevelUuid);
        }
    }
    return model;
}

/// Deletes in order, up to the first failure; gives how many went.
Task<std::size_t> Delete(std::vector<Path> queue) {
    return RunOnPool([queue = std::move(queue)] {
        // The count is also the length of the part that is gone. If the fourth of five paths
        // fails, it is 3, and the last two are left untouched.
        std::size_t deleted = 0;
        for (; deleted < queue.size(); ++deleted) {
            if (const Status status = FileSystem::Instance().Remove(queue[deleted]); !status) {
                Log::Error("The cache cleaner stops: {}", status.Error());
                break;
            }
        }
        return deleted;
    });
}

}  // namespace

// The lower end of a row belongs to it, so 64 GB gives the limits 150 and 600 MB. The row is
// copied, so that `DebugSetLow` can change the limits.
CacheCleanerManager::CacheCleanerManager() {
    const auto& rows = CacheCleanerModel::Configs;
    const auto fits = [storage = NativeUtil::GetDiskSpace()](const CleanConfig& row) {
        return row.CheckConfig(storage);
    };
    if (const auto row = std::ranges::find_if(rows, fits); row != rows.end()) {
        _config = *row;
    }
}

void CacheCleanerManager::StartScan() {
    // The flag is read and set in one step. The debug runs do not set it, so a later `StartScan`
    // still works.
    if (!std::exchange(_runAlready, true)) {
        _lastRun = RunAfter(_lastRun, Run::Clean);
    }
}

Task<> CacheCleanerManager::DebugScan(Action callback) {
    // The scan also fills the queues, but nothing deletes them; the next scan replaces the whole
    // model.
    _lastRun = RunAfter(_lastRun, Run::Scan);
    co_await _lastRun;
    Invoke(callback);
}

Task<> CacheCleanerManager::DebugClean(Action callback) {
    _lastRun = RunAfter(_lastRun, Run::CleanAndScan);
    co_await _lastRun;
    Invoke(callback);
}

void CacheCleanerManager::DebugSetLow() {
    if (_config) {
        // A scan copies the configuration when it begins, so this also reaches runs that are still
        // waiting their turn, but not a scan under way.
        _config->CleanToday = true;
        _config->ThumbLimit = DebugThumbLimit;
        _config->LevelLimit = DebugLevelLimit;
    }
}

Task<> CacheCleanerManager::RunAfter(Task<> earlier, Run run) {
    co_await earlier;
    co_await Scan();
    if (run != Run::Scan) {
        // The two cleans can overlap because each takes a queue of its own.
        co_await WhenAll({CleanThumb(), CleanLevel()});
    }
    // Only this second scan brings the usage figures up to date. After a plain clean they still
    // show the state before it.
    if (run == Run::CleanAndScan) {
        co_await Scan();
    }
}

Task<> CacheCleanerManager::Scan() {
    const Path folder = ConfigModel::CachePath();
    // The keep sets are collected before the work goes to the pool, since they come from a
    // main-thread model. The configuration goes along as a copy, so the pool does not read a
    // member that may change meanwhile.
    _model = co_await RunOnPool([model = CollectKeepSets(), folder, config = _config]() mutable {
        model.Measure(folder);
        if (config) {
            model.Choose(*config);
        }
        return std::move(model);
    });
    for (const std::string& note : _model.Notes) {
        _log.Log(note);
    }
}

Task<> CacheCleanerManager::CleanThumb() {
    const std::vector<Path> queue = std::exchange(_model.QueueThumbNeedClean, {});
    const std::size_t deleted = co_await Delete(queue);
    // Only files that are really gone are reported. Those after a failure still exist, and what is
    // known about them stays right.
    for (const Path& file : std::span(queue).first(deleted)) {
        MainBus::Get<CacheSystem>().RemoveThumbSet(file.filename());
    }
    if (deleted == queue.size()) {
        _log.Log("CleanThumb Completed!");
    }
}

Task<> CacheCleanerManager::CleanLevel() {
    const std::vector<Path> queue = std::exchange(_model.QueueLevelNeedClean, {});
    // An empty queue counts as completed as well, as 0 equals 0.
    if (co_await Delete(queue) == queue.size()) {
        _log.Log("CleanLevel Completed!");
    }
}

}  // namespace Velloran
