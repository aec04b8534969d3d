#pragma once
#include "platform/behaviortree/Shared.h"
#include "platform/behaviortree/Task.h"

namespace Orvik::Battle {

class AbstractBrain;

// Succeeds when the object `Target` names is none or farther than `DistanceThreshold` from the brain's post.
class FarFromPost : public Platform::BehaviorTree::Conditional {
public:
    Platform::BehaviorTree::SharedObject Target;
    Platform::BehaviorTree::SharedFloat DistanceThreshold{20.0f};
    void DeclareSettings(Platform::BehaviorTree::TaskSettings& settings) override;
    void OnAwake() override;
    Platform::BehaviorTree::TaskStatus OnUpdate() override;
    void OnReset() override;

private:
    AbstractBrain* brain = nullptr;
};

}  // namespace Orvik::Battle
