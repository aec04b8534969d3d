#pragma once
#include "src/battle/skill/AbstractSkillTrigger.h"
#include "src/battle/skill/SkillTargetCharacterFilter.h"

namespace Orvik::Battle {

// Fires for each character that leaves the world and that the filter accepts.
class OnDeSpawnedCharacterSkillTrigger : public AbstractSkillTrigger {
public:
    SkillTargetCharacterFilter filter;

    void Attach(CharacterBehaviour* owner) override;
};

}  // namespace Orvik::Battle
