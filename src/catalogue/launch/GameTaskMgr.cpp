/*
 * Runs queued tasks in the order they were added; adding one also runs an update, so an idle queue
 * starts at once.
 */
#include "catalogue/launch/GameTaskMgr.h"

namespace Velloran {

void GameTaskMgr::AddTask(std::shared_ptr<ITask> task) {
    _taskQueue.push_back(std::move(task));
    // While another task is current, this at most clears it if it has ended; the new one waits for
    // a later update.
    Update();
}

void GameTaskMgr::Update() {
    if (_currentTask) {
        if (_currentTask->IsFinish()) {
            _currentTask = nullptr;
        }
        return;
    }
    while (!_currentTask && !_taskQueue.empty()) {
        _currentTask = std::move(_taskQueue.front());
        _taskQueue.pop_front();
        _currentTask->Run();
        if (_currentTask->IsFinish()) {
            _currentTask = nullptr;
        }
    }
}

}  // namespace Velloran
