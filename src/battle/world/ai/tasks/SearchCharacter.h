#pragma once
#include <vector>

#include "src/battle/character/InGameCharacterRole.h"
#include "platform/behaviortree/Shared.h"
#include "platform/behaviortree/Task.h"

namespace Orvik::Battle {

class AbstractBrain;

// Asks the brain to search for characters of the chosen roles; succeeds once there is a candidate.
class SearchCharacter : public Platform::BehaviorTree::Action {
public:
    Platform::BehaviorTree::SharedBool IsTargetingKiller;
    Platform::BehaviorTree::SharedBool IsTargetingSurvivor;
    Platform::BehaviorTree::SharedBool IsTargetingMob;

    // Killer, Survivor, Mob, in that order, for the bools that are set.
    static std::vector<InGameCharacterRole> Roles(bool killer, bool survivor, bool mob);
    const std::vector<InGameCharacterRole>& TargetRoles() const { return roles; }
    void DeclareSettings(Platform::BehaviorTree::TaskSettings& settings) override;
    void OnAwake() override;
    Platform::BehaviorTree::TaskStatus OnUpdate() override;
    void OnReset() override;

private:
    AbstractBrain* brain = nullptr;
    std::vector<InGameCharacterRole> roles;
};

}  // namespace Orvik::Battle
