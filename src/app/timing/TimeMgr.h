#pragma once

#include <optional>
#include <vector>

#include "app/Singleton.h"
#include "engine/core/Signal.h"

namespace Velloran {

/// Runs handlers after a number of frames or seconds of game time. A period counts from the frame in which the timer
/// last ran, so missed periods are not made up for. Additions and removals take effect at the next pass. A timer that
/// is given an owner ends with it. Main thread only.
class TimeMgr : public QSingleton<TimeMgr> {
public:
    // Each gives the timer's id; ids count from 1 and are never used again.

    int EveryFrame(int frameInterval, Action handler, Object* owner = nullptr);
    int EveryTime(float seconds, Action handler, Object* owner = nullptr);
    /// Runs once.
    int RunTime(float seconds, Action handler, Object* owner = nullptr);

    /// An id that is not in use is ignored.
    void Remove(int id);

    /// One pass: the frame timers, then the game-time timers. `Starter` calls it every frame.
    void OnUpdate();

private:
    struct Timer {
        int Id = 0;
        double Interval = 0;
        double Start = 0;
        bool Repeats = true;
        Action Handler;
        std::optional<WeakHandle<Object>> Owner;
    };

    struct Table {
        void Execute(double now);

        std::vector<Timer> Running;
        std::vector<Timer> Added;
        std::vector<int> Removed;
    };

    int Add(Table& table, Timer timer, Object* owner);

    Table _frameTimers;
    Table _timeTimers;
    int _nextId = 1;
};

}  // namespace Velloran
