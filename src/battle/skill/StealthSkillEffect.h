#pragma once
#include <set>

#include "src/battle/skill/AbstractSkillEffect.h"

namespace Orvik::Battle {

// Hides the target as a stealth area does while it is given: a sneaking target is stealthy.
class StealthSkillEffect : public AbstractSkillEffect {
public:
    void Privilege(CharacterBehaviour* owner, CharacterBehaviour* target) override;
    void Deprivation(CharacterBehaviour* character) override;
    bool Holds(const CharacterBehaviour* character) const;

private:
    // Only a target this component hid is let out again.
    std::set<int> hidden_;
};

}  // namespace Orvik::Battle
