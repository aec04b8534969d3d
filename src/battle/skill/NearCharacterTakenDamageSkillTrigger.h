#pragma once
#include "src/battle/skill/AbstractSkillTrigger.h"
#include "src/battle/skill/SkillTargetCharacterFilter.h"

namespace Orvik::Battle {

// Fires each time a character within `range` of the owner is attacked, when the filters accept
// both the victim and the attacker.
class NearCharacterTakenDamageSkillTrigger : public AbstractSkillTrigger {
public:
    float range = 0.0f;
    SkillTargetCharacterFilter takenDamageCharacterFilter;
    SkillTargetCharacterFilter attackerFilter;

    void Attach(CharacterBehaviour* owner) override;

private:
    void Follow(CharacterBehaviour* owner, CharacterBehaviour* victim);
};

}  // namespace Orvik::Battle
