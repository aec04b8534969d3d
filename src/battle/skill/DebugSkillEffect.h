#pragma once
#include "platform/core/Debug.h"
#include "src/battle/skill/AbstractSkillEffect.h"

namespace Orvik::Battle {

// Only writes to the log, to see where a skill reaches.
class DebugSkillEffect : public AbstractSkillEffect {
public:
    void Privilege(CharacterBehaviour* /*owner*/, CharacterBehaviour* /*target*/) override {
        Platform::Core::Debug::Log("<color='blue'>Debug Skill Effect privilege character</color>");
    }
    void Deprivation(CharacterBehaviour* /*character*/) override {
        Platform::Core::Debug::Log("<color='blue'>Debug Skill Effect deprivation character</color>");
    }
};

}  // namespace Orvik::Battle
