#pragma once
#include <vector>

#include "src/battle/world/ai/tasks/AbstractWait.h"
#include "src/battle/character/InGameCharacterRole.h"

namespace Orvik::Battle {

// Searches for the whole wait; ends early once there is a target or the last search saw anyone.
class SearchWhileWaiting : public AbstractWait {
public:
    Platform::BehaviorTree::SharedBool IsTargetingKiller;
    Platform::BehaviorTree::SharedBool IsTargetingSurvivor;
    Platform::BehaviorTree::SharedBool IsTargetingMob;

    void DeclareSettings(Platform::BehaviorTree::TaskSettings& settings) override;
    void OnAwake() override;
    void OnReset() override;
    const std::vector<InGameCharacterRole>& TargetRoles() const { return roles; }

protected:
    Platform::BehaviorTree::TaskStatus OnWhileWaiting() override;

private:
    std::vector<InGameCharacterRole> roles;
};

}  // namespace Orvik::Battle
