#pragma once

#include "catalogue/launch/GameTaskMgr.h"
#include "engine/async/Task.h"

// The four steps of a launch, in their order. `GameTaskMgr` owns them. Main thread only.

namespace Velloran {

/// Starts looking up the content service's address.
class GameDNS : public ITask {
public:
    void Run() override;
};

/// A task that waits. Whatever happens in its flow, the queue moves on when that ends.
class AsyncLaunchTask : public ITask {
public:
    void Run() final { RunToEnd(); }

private:
    virtual Task<> RunAsync() = 0;
    Task<> RunToEnd();
};

/// Asks the service for the launch answer. When that is slow and the cache has one, the launch goes on with the cached
/// answer while the request continues, for the next launch.
class GameTaskRequest : public AsyncLaunchTask {
public:
    /// The seconds that the service gets.
    static float GetHttpMaxEnterTime();

private:
    Task<> RunAsync() override;
    Task<> LoadLocalDataAsync(std::string url);

    bool _cacheWasRead = false;
};

/// Chooses the settings for this device.
class GameTaskUpdateSettings : public ITask {
public:
    void Run() override;
};

/// Applies the launch answer that the request task obtained.
class GameEnter : public AsyncLaunchTask {
private:
    Task<> RunAsync() override;
};

}  // namespace Velloran
