#pragma once

#include "app/Singleton.h"

namespace Velloran {

/// Pumps the per-frame services from the first frame on, answers the low-memory warning and starts the background
/// services. Made with `MainBus`, and kept for the whole run.
class Starter : public QMonoSingleton<Starter> {
public:
    /// Starts the background services, once the systems are up.
    void Init();
    bool IsInit() const { return _isInit; }
    /// The game is ready and the main scene is up.
    void NextScene();

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnPause(bool paused) override;
    void LowMemory();
    void InitSDK();

    bool _isInit = false;
};

/// Made once the game is ready; in its first frame it tells `Starter` so.
class Main : public QMonoSingleton<Main> {
private:
    void OnStart() override { Starter::Instance().NextScene(); }
};

}  // namespace Velloran
