#pragma once
#include "platform/behaviortree/Task.h"

namespace Orvik::Battle {

class AbstractBrain;

// Succeeds while the own character is revealed.
class IsRevealed : public Platform::BehaviorTree::Conditional {
public:
    void OnAwake() override;
    Platform::BehaviorTree::TaskStatus OnUpdate() override;

private:
    AbstractBrain* brain = nullptr;
};

}  // namespace Orvik::Battle
