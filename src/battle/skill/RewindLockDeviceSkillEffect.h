#pragma once
#include <vector>

#include "platform/core/Object.h"
#include "src/battle/skill/AbstractSkillEffect.h"

namespace Orvik::Battle {

class LockDeviceTerminal;

// Winds back the lock devices near the owner, whoever the target is; the first taking back stops it.
class RewindLockDeviceSkillEffect : public AbstractSkillEffect {
public:
    float rewindSpeed = 0.0f;
    float range = 0.0f;

    void Privilege(CharacterBehaviour* owner, CharacterBehaviour* target) override;
    void Deprivation(CharacterBehaviour* character) override;

    CharacterBehaviour* Owner() const;
    bool IsPrivileged() const { return isPrivileged_; }

protected:
    void FixedUpdate() override;
    void Update() override;

private:
    Platform::Core::Ref<CharacterBehaviour> owner_;
    bool isPrivileged_ = false;
    std::vector<Platform::Core::Ref<LockDeviceTerminal>> targetTerminals_;
};

}  // namespace Orvik::Battle
