#pragma once
#include "src/battle/skill/AbstractChainSkillEffect.h"

namespace Orvik::Battle {

// Starts a chained activation owned by each character the effect is taken from.
class ChainOnDeprivationSkillEffect : public AbstractChainSkillEffect {
public:
    void Privilege(CharacterBehaviour* /*owner*/, CharacterBehaviour* /*target*/) override {}
    void Deprivation(CharacterBehaviour* character) override { Chain(character); }
};

}  // namespace Orvik::Battle
