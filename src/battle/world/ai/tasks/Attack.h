#pragma once
#include "platform/behaviortree/Shared.h"
#include "platform/behaviortree/Task.h"

namespace Orvik::Battle {

class AbstractBrain;

// Presses attack once when the brain could attack at the start, then waits for the attack to end.
class Attack : public Platform::BehaviorTree::Action {
public:
    Platform::BehaviorTree::SharedFloat TriggerDuration{0.1f};

    void DeclareSettings(Platform::BehaviorTree::TaskSettings& settings) override;
    void OnAwake() override;
    void OnStart() override;
    Platform::BehaviorTree::TaskStatus OnUpdate() override;
    void OnReset() override;

private:
    AbstractBrain* brain = nullptr;
    bool attackable = false;
    bool triggered = false;
};

}  // namespace Orvik::Battle
