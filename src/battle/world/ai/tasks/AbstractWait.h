#pragma once
#include "platform/behaviortree/Shared.h"
#include "platform/behaviortree/Task.h"

namespace Orvik::Battle {

class AbstractBrain;

// An action that keeps doing its step while it waits: it ends early only when the step
// succeeds, and a pause of the tree does not use up the wait.
class AbstractWait : public Platform::BehaviorTree::Action {
public:
    Platform::BehaviorTree::SharedFloat waitTime{1.0f};
    Platform::BehaviorTree::SharedBool randomWait{false};
    Platform::BehaviorTree::SharedFloat randomWaitMin{1.0f};
    Platform::BehaviorTree::SharedFloat randomWaitMax{1.0f};

    void DeclareSettings(Platform::BehaviorTree::TaskSettings& settings) override;
    void OnAwake() override;
    void OnStart() override;
    Platform::BehaviorTree::TaskStatus OnUpdate() override;
    void OnPause(bool paused) override;
    void OnReset() override;

    float WaitDuration() const { return waitDuration; }

protected:
    // Evaluated at each of the wait's evaluations; Success ends the wait.
    virtual Platform::BehaviorTree::TaskStatus OnWhileWaiting() = 0;

    AbstractBrain* brain = nullptr;

private:
    float waitDuration = 0.0f;
    float startTime = 0.0f;
    float pauseTime = 0.0f;
    bool isPaused = false;
};

}  // namespace Orvik::Battle
