#pragma once
#include "src/battle/skill/AbstractChainSkillEffect.h"

namespace Orvik::Battle {

// Starts a chained activation owned by each character given the effect.
class ChainOnPrivilegeSkillEffect : public AbstractChainSkillEffect {
public:
    void Privilege(CharacterBehaviour* /*owner*/, CharacterBehaviour* target) override { Chain(target); }
    void Deprivation(CharacterBehaviour* /*character*/) override {}
};

}  // namespace Orvik::Battle
