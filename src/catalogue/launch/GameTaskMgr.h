#pragma once

#include <deque>
#include <memory>

#include "app/Singleton.h"

namespace Velloran {

/// One step of the launch, used once. It may go on working after it has let the queue move on.
class ITask : public std::enable_shared_from_this<ITask> {
public:
    virtual ~ITask() = default;
    virtual void Run() = 0;
    virtual bool IsFinish() const { return _isFinish; }

protected:
    void Finish() { _isFinish = true; }

private:
    bool _isFinish = false;
};

/// Runs tasks one after the other. A singleton. Main thread only.
class GameTaskMgr : public QSingleton<GameTaskMgr> {
public:
    void AddTask(std::shared_ptr<ITask> task);
    /// Once per frame. Tasks that finish at once run back to back; after one that took longer, the next starts a frame
    /// later.
    void Update();
    bool IsFinish() const { return !_currentTask && _taskQueue.empty(); }

private:
    std::deque<std::shared_ptr<ITask>> _taskQueue;
    std::shared_ptr<ITask> _currentTask;
};

}  // namespace Velloran
