#pragma once

#include "app/util/DebugLogger.h"
#include "catalogue/cache/CacheCleanerModel.h"
#include "engine/async/Task.h"
#include "engine/core/Signal.h"

namespace Velloran {

/// Keeps the cache folder within the limits for this device by deleting what was used longest ago. Its runs take turns.
/// Reached through `CacheCleanerHelper`. Main thread only; the files are measured and deleted on the thread pool.
class CacheCleanerManager {
public:
    CacheCleanerManager();

    /// Starts a scan and a clean. Only the first call does anything.
    void StartScan();

    /// Nothing when the device's storage fits no row; nothing is deleted then.
    const std::optional<CleanConfig>& GetConfig() const { return _config; }
    /// In MB, as of the last scan.
    float GetThumbUsage() const { return _model.ThumbUsage; }
    float GetLevelUsage() const { return _model.LevelUsage; }

    Task<> DebugScan(Action callback);
    /// Scans, cleans, and scans again.
    Task<> DebugClean(Action callback);
    /// Tiny limits that spare nothing for being used today, for the rest of the run.
    void DebugSetLow();

private:
    enum class Run { Scan, Clean, CleanAndScan };

    Task<> RunAfter(Task<> earlier, Run run);
    Task<> Scan();
    Task<> CleanThumb();
    Task<> CleanLevel();

    CacheCleanerModel _model;
    DebugLogger _log{"CacheCleaner", true};
    std::optional<CleanConfig> _config;
    bool _runAlready = false;
    Task<> _lastRun;
};

}  // namespace Velloran
