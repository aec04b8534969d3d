#pragma once
#include "platform/behaviortree/Task.h"

namespace Orvik::Battle {

class AbstractBrain;

// Calms the brain down to full ease.
class Ease : public Platform::BehaviorTree::Action {
public:
    void OnAwake() override;
    Platform::BehaviorTree::TaskStatus OnUpdate() override;

private:
    AbstractBrain* brain = nullptr;
};

}  // namespace Orvik::Battle
