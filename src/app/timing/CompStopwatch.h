#pragma once

#include "engine/core/Time.h"

namespace Velloran {

/// Measures a span of game time, so one that starts and stops within a frame reads 0. Main thread only.
class CompStopwatch {
public:
    static CompStopwatch StartNew() { return {}; }

    void Start() { _startTime = _endTime = Time::GameTime(); }
    void Stop() { _endTime = Time::GameTime(); }
    /// From the start to the last `Stop`; 0 until there was one.
    float ElapsedMilliseconds() const { return static_cast<float>((_endTime - _startTime) * 1000); }

private:
    double _startTime = Time::GameTime();
    double _endTime = _startTime;
};

}  // namespace Velloran
