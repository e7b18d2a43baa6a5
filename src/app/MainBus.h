#pragma once

#include <vector>

#include "app/BaseModel.h"
#include "app/BaseSystem.h"
#include "app/timing/CompStopwatch.h"

namespace Velloran {

/// The game's architecture object: it owns every model and system (`MainBus::Get<AppModel>()`), carries the typed
/// events and commands, and drives start-up to the ready signal. Lives in the registry. Main thread only.
class MainBus : public Architecture<MainBus> {
public:
    /// Completes once the launch has succeeded, and never while it keeps failing.
    static Task<> FrameworkReady() { return Instance()._frameworkReady.GetTask(); }

    /// Whether the general analytics service can be used; its tracker completes this.
    TaskSource<bool> FirebaseReady;
    CompStopwatch TotalLaunchStopwatch;
    /// Run by the launch road around its request.
    CompStopwatch RequestStopwatch;

    /// Registers the models and systems and begins start-up. Once per run.
    void InitMainBus();

private:
    void Init() override;
    template <class... Models>
    void InitModels();
    template <class... Systems>
    void InitSystems();

    Task<> AsyncInit();
    Task<> OnLaunchStart();
    void CheckFirstLoadApp();
    void CheckDailyLoadApp();
    void CheckLaunchResult();
    void OnLaunchSuccess();
    void OnLaunchFailed();
    Task<> RetryLoad();
    void StartTimer();

    std::vector<Task<>> _asyncInitTasks;
    TaskSource<> _frameworkReady;
};

}  // namespace Velloran
