#pragma once
#include "src/battle/skill/AbstractSkillEffect.h"

namespace Orvik::Battle {

// Moves the owner at once beside the first character its activation reaches, `gap` short of it
// on the owner's side. Later targets of the same activation leave the owner where it is.
class TeleportSkillEffect : public AbstractSkillEffect {
public:
    float gap = 1.0f;

    void Privilege(CharacterBehaviour* owner, CharacterBehaviour* target) override;
    void Deprivation(CharacterBehaviour* /*character*/) override {}
    bool HasMoved() const { return moved_; }

private:
    bool moved_ = false;
};

}  // namespace Orvik::Battle
