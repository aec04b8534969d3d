#pragma once
#include "platform/behaviortree/Shared.h"
#include "platform/behaviortree/Task.h"

namespace Platform::BehaviorTree {

// The runtime's generic wait: running until `waitTime` seconds of game time have passed since it
// started; time spent paused does not count.
class Wait : public Action {
public:
    void DeclareSettings(TaskSettings& settings) override;
    void OnStart() override;
    TaskStatus OnUpdate() override;
    void OnPause(bool paused) override;
    void OnReset() override;

    SharedFloat waitTime = 1.0f;

private:
    float startTime_ = 0;
    float pauseTime_ = 0;
    bool paused_ = false;
};

}  // namespace Platform::BehaviorTree
