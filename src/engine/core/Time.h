#pragma once

#include "engine/core/DateTime.h"

namespace Velloran {

/// The source of all time. Whoever starts the engine provides one in the registry. Safe on any thread.
class Clock {
public:
    virtual ~Clock() = default;

    /// Seconds since the program started; never jumps.
    virtual double RealSeconds() const = 0;
    virtual UtcTime UtcNow() const = 0;
    /// Local time minus UTC, right now.
    virtual std::chrono::seconds UtcOffset() const = 0;
};

/// The machine's own clocks.
class SystemClock : public Clock {
public:
    double RealSeconds() const override;
    UtcTime UtcNow() const override;
    std::chrono::seconds UtcOffset() const override;

private:
    std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
};

namespace Time {

// Frame time. These stand still during a frame and while the app is paused. Main thread only.

int FrameCount();
/// Seconds of game time since the previous frame. It is 0 while the time scale is.
float DeltaTime();
float UnscaledDeltaTime();
/// Seconds of game time at the start of this frame.
double GameTime();
void SetTimeScale(float scale);

// The clocks that keep running. Safe on any thread.

double RealSeconds();
UtcTime UtcNow();
std::chrono::seconds UtcOffset();
LocalTime LocalNow();

// For the frame loop.

void BeginFrame();
/// Leaves the time since the last frame out of game time.
void SkipToNow();

}  // namespace Time
}  // namespace Velloran
