#pragma once
#include "src/battle/world/ai/tasks/AbstractWait.h"

namespace Orvik::Battle {

// Approaches the target for the whole wait; it never fails, even without a target.
class ApproachWhileWaiting : public AbstractWait {
public:
    Platform::BehaviorTree::SharedObject Target;
    Platform::BehaviorTree::SharedFloat ApproachDist{2.0f};
    Platform::BehaviorTree::SharedBool UseWeaponReachDist{true};

    void DeclareSettings(Platform::BehaviorTree::TaskSettings& settings) override;
    void OnReset() override;

protected:
    Platform::BehaviorTree::TaskStatus OnWhileWaiting() override;
};

}  // namespace Orvik::Battle
