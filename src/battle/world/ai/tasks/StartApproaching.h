#pragma once
#include "platform/behaviortree/Task.h"

namespace Orvik::Battle {

class AbstractBrain;

// Makes the approaching candidate the approaching target.
class StartApproaching : public Platform::BehaviorTree::Action {
public:
    void OnAwake() override;
    Platform::BehaviorTree::TaskStatus OnUpdate() override;

private:
    AbstractBrain* brain = nullptr;
};

}  // namespace Orvik::Battle
