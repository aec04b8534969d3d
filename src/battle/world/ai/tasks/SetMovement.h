/*
 * Declares a tree action that holds an authored movement mode and the brain through which it is
 * applied.
 */
#pragma once
#include "src/battle/character/CharacterMovement.h"
#include "platform/behaviortree/Shared.h"
#include "platform/behaviortree/Task.h"

namespace Orvik::Battle {

class AbstractBrain;

// Sets the own character's movement mode.
class SetMovement : public Platform::BehaviorTree::Action {
public:
    // OnReset restores this same default, so change both together.
    CharacterMovement Movement = CharacterMovement::Walk;
    void DeclareSettings(Platform::BehaviorTree::TaskSettings& settings) override;
    void OnAwake() override;
    Platform::BehaviorTree::TaskStatus OnUpdate() override;
    void OnReset() override;

private:
    AbstractBrain* brain = nullptr;
};

}  // namespace Orvik::Battle
