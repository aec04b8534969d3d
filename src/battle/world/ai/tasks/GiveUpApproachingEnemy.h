#pragma once
#include "platform/behaviortree/Task.h"

namespace Orvik::Battle {

class AbstractBrain;

// Drops the approaching target, with a last look at it.
class GiveUpApproachingEnemy : public Platform::BehaviorTree::Action {
public:
    void OnAwake() override;
    Platform::BehaviorTree::TaskStatus OnUpdate() override;

private:
    AbstractBrain* brain = nullptr;
};

}  // namespace Orvik::Battle
