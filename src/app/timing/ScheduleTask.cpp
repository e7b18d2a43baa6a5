#include "app/timing/ScheduleTask.h"

#include "app/MainBus.h"
#include "app/util/DebugLogger.h"
#include "engine/core/Log.h"

namespace Velloran {

std::shared_ptr<ScheduleTask> ScheduleTask::Create(int time, bool isLoop, Action action, const std::string& name,
                                                   int counter) {
    auto task = std::make_shared<ScheduleTask>();
    task->_time = time;
    task->_counter = counter;
    task->_isLoop = isLoop;
    task->_action = std::move(action);
    MainBus::Get<ScheduleModel>().ScheduleTasks.push_back(task);
    DebugLogger::Log(name + " Created", "Schedule");
    return task;
}

bool ScheduleTask::Polling() {
    if (++_counter < _time) {
        return true;
    }
    if (_abort) {
        return false;
    }
    _counter = 0;
    // A task that keeps failing must not starve the ones after it, such as the autosave.
    Log::Guard([this] { Invoke(_action); });
    return _isLoop;
}

}  // namespace Velloran
