#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace Velloran {

/// Ticks the one-second schedule from the ready signal on, and does what is due when the app goes to the background and
/// comes back. One sits in the main scene.
class ScheduleController : public Component {
public:
    /// One tick. Tasks that an action creates are polled in the same walk.
    void PollingTasks();

private:
    void OnCreate() override { StartWhenReady(); }
    void OnUpdate() override;
    void OnFocus(bool focused) override;
    void OnPause(bool paused) override;
    Task<> StartWhenReady();
    Task<> CheckBgAdAsync();

    bool _running = false;
    /// Seconds gathered towards the next tick.
    float _timer = 0;
    /// In real seconds.
    std::optional<double> _pausedAt;
    bool _isCheckBgAd = false;
};

}  // namespace Velloran
