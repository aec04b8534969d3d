#include "src/utils/IntervalTask.h"

namespace Orvik {

std::shared_ptr<IntervalTask::TaskObject> IntervalTask::AddTask(std::function<void(float)> action, float interval) {
    auto task = std::make_shared<TaskObject>();
    task->Interval = interval;
    task->Action = std::move(action);
    taskList_.push_back(task);
    return task;
}

void IntervalTask::Update() {
    // A task added by an action waits for the next Update.
    auto tasks = taskList_;
    for (auto& task : tasks) {
        if (!task->Timer.Finished()) continue;
        task->Invoke();
        task->Restart();
    }
}

}  // namespace Orvik
