#pragma once
#include <string>
#include <unordered_map>

#include "platform/core/Object.h"
#include "platform/behaviortree/Shared.h"
#include "platform/behaviortree/Task.h"

namespace Orvik::Battle {

class AbstractBrain;
class PositionTarget;

// Goes to the stage's first position target of id `TargetId` (indexed once, at wake).
class GotoPositionTarget : public Platform::BehaviorTree::Action {
public:
    std::string TargetId;
    bool WaitForArrived = true;
    float ArrivedRange = 0.5f;
    void DeclareSettings(Platform::BehaviorTree::TaskSettings& settings) override;
    void OnAwake() override;
    Platform::BehaviorTree::TaskStatus OnUpdate() override;
    void OnReset() override;

private:
    AbstractBrain* brain = nullptr;
    std::unordered_map<std::string, Platform::Core::Ref<PositionTarget>> positionTargets;
};

}  // namespace Orvik::Battle
