#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/BaseModel.h"
#include "engine/core/Signal.h"

namespace Velloran {

/// A task of the one-second schedule: it counts ticks and runs its action whenever the count reaches its period.
/// `ScheduleModel` owns it; keep the pointer only to abort it. Main thread only.
class ScheduleTask {
public:
    /// Makes a task and puts it into the schedule. `time` is its period in ticks.
    static std::shared_ptr<ScheduleTask> Create(int time, bool isLoop, Action action,
                                                const std::string& name = "ScheduleTask", int counter = 0);

    /// One tick. False when the task is to leave the schedule.
    bool Polling();
    /// The action never runs again; the task leaves the schedule when it is next due.
    void Abort() { _abort = true; }

private:
    int _time = 1;
    int _counter = 0;
    bool _isLoop = false;
    bool _abort = false;
    Action _action;
};

/// The live tasks of the one-second schedule, in the order they were made.
class ScheduleModel : public BaseModel {
public:
    std::vector<std::shared_ptr<ScheduleTask>> ScheduleTasks;
};

}  // namespace Velloran
