#pragma once
#include "platform/behaviortree/Shared.h"
#include "platform/behaviortree/Task.h"

namespace Orvik::Battle {

class AbstractBrain;

// Succeeds while a treasure lies on the stage, remembering its object when `MemorizeTreasureTo` is bound.
class IsTreasureExisted : public Platform::BehaviorTree::Conditional {
public:
    Platform::BehaviorTree::SharedObject MemorizeTreasureTo;
    void DeclareSettings(Platform::BehaviorTree::TaskSettings& settings) override;
    void OnAwake() override;
    Platform::BehaviorTree::TaskStatus OnUpdate() override;
    void OnReset() override;

private:
    AbstractBrain* brain = nullptr;
};

}  // namespace Orvik::Battle
