#pragma once
#include "platform/behaviortree/Shared.h"
#include "platform/behaviortree/Task.h"

namespace Orvik::Battle {

class AbstractBrain;

// Moves toward the character `Target` names, to `ApproachDist` or to the weapon's reach.
class Approach : public Platform::BehaviorTree::Action {
public:
    Platform::BehaviorTree::SharedObject Target;
    Platform::BehaviorTree::SharedFloat ApproachDist{2.0f};
    Platform::BehaviorTree::SharedBool UseWeaponReachDist{true};

    // One approach step: Failure when the target is none or no character, else Success.
    static Platform::BehaviorTree::TaskStatus Step(AbstractBrain* brain, const Platform::BehaviorTree::ObjectValue& target,
                                                   float approachDist, bool useWeaponReachDist);

    void DeclareSettings(Platform::BehaviorTree::TaskSettings& settings) override;
    void OnAwake() override;
    Platform::BehaviorTree::TaskStatus OnUpdate() override;
    void OnReset() override;

private:
    AbstractBrain* brain = nullptr;
};

}  // namespace Orvik::Battle
