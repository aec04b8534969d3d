#pragma once
#include "platform/behaviortree/Shared.h"
#include "platform/behaviortree/Task.h"

namespace Orvik::Battle {

class AbstractBrain;

// Goes back to the brain's post and, when asked, waits to be nearer than `DistanceThreshold`.
class ReturnToPost : public Platform::BehaviorTree::Action {
public:
    Platform::BehaviorTree::SharedFloat DistanceThreshold{5.0f};
    Platform::BehaviorTree::SharedBool WaitForComplete{false};
    void DeclareSettings(Platform::BehaviorTree::TaskSettings& settings) override;
    void OnAwake() override;
    Platform::BehaviorTree::TaskStatus OnUpdate() override;
    void OnReset() override;

private:
    AbstractBrain* brain = nullptr;
};

}  // namespace Orvik::Battle
