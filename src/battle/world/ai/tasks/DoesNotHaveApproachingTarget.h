#pragma once
#include "platform/behaviortree/Task.h"

namespace Orvik::Battle {

class AbstractBrain;

// Succeeds while the brain has no approaching target.
class DoesNotHaveApproachingTarget : public Platform::BehaviorTree::Conditional {
public:
    void OnAwake() override;
    Platform::BehaviorTree::TaskStatus OnUpdate() override;

private:
    AbstractBrain* brain = nullptr;
};

}  // namespace Orvik::Battle
