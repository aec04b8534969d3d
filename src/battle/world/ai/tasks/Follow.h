#pragma once
#include "platform/behaviortree/Shared.h"
#include "platform/behaviortree/Task.h"

namespace Orvik::Battle {

class AbstractBrain;

// Keeps within `Distance` of the follow target, running while it is farther than `WalkRange`.
class Follow : public Platform::BehaviorTree::Action {
public:
    Platform::BehaviorTree::SharedFloat WalkRange{2.0f};
    Platform::BehaviorTree::SharedFloat Distance{10.0f};
    void DeclareSettings(Platform::BehaviorTree::TaskSettings& settings) override;
    void OnAwake() override;
    Platform::BehaviorTree::TaskStatus OnUpdate() override;
    void OnReset() override;

private:
    AbstractBrain* brain = nullptr;
};

}  // namespace Orvik::Battle
