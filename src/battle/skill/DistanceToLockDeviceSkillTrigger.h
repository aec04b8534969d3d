#pragma once
#include "platform/core/Object.h"
#include "src/battle/skill/AbstractSkillTrigger.h"

namespace Orvik::Battle {

// Fires each time the owner gets `distance` or farther from the nearest lock-device terminal. A
// stage without terminals counts as far, so it fires once there.
class DistanceToLockDeviceSkillTrigger : public AbstractSkillTrigger {
public:
    float distance = 10.0f;

    void Attach(CharacterBehaviour* owner) override { Owner = owner; }

    Platform::Core::Ref<CharacterBehaviour> Owner;
    bool prevFrameState = false;

protected:
    void Update() override;
};

}  // namespace Orvik::Battle
