#pragma once
#include "platform/behaviortree/Shared.h"
#include "platform/behaviortree/Task.h"

namespace Orvik::Battle {

class AbstractBrain;

// Goes to the object `TargetObject` names and, when asked, waits to stand within `ArrivedRange` of `ApproachingDist` from it.
class GotoObjectTarget : public Platform::BehaviorTree::Action {
public:
    Platform::BehaviorTree::SharedObject TargetObject;
    bool WaitForArrived = true;
    float ApproachingDist = 0.0f;
    float ArrivedRange = 0.5f;
    void DeclareSettings(Platform::BehaviorTree::TaskSettings& settings) override;
    void OnAwake() override;
    Platform::BehaviorTree::TaskStatus OnUpdate() override;
    void OnReset() override;

private:
    AbstractBrain* brain = nullptr;
};

}  // namespace Orvik::Battle
