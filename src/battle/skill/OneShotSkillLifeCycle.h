#pragma once
#include "src/battle/skill/AbstractSkillLifeCycle.h"

namespace Orvik::Battle {

// Never finishes by itself: the activation lasts until the next one replaces it or the skill stops.
class OneShotSkillLifeCycle : public AbstractSkillLifeCycle {
public:
    void Attach(CharacterBehaviour* /*owner*/) override {}
};

}  // namespace Orvik::Battle
