/*
 * Queues the launch steps and waits until the queue is empty; the request goes before the entry
 * step, which reads the bytes that the request stored in this singleton.
 */
#include "catalogue/launch/ModelLaunch.h"

#include "catalogue/launch/LaunchTasks.h"
#include "engine/async/Waits.h"

namespace Velloran {

void ModelLaunch::LoadData() {
    GameTaskMgr& tasks = GameTaskMgr::Instance();
    tasks.AddTask(std::make_shared<GameDNS>());
    tasks.AddTask(std::make_shared<GameTaskRequest>());
    tasks.AddTask(std::make_shared<GameTaskUpdateSettings>());
    tasks.AddTask(std::make_shared<GameEnter>());
}

Task<> ModelLaunch::LoadDataAsync() {
    LoadData();
    co_await WaitUntil([] { return GameTaskMgr::Instance().IsFinish(); });
}

}  // namespace Velloran
