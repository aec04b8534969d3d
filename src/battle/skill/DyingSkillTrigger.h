#pragma once
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/skill/AbstractSkillTrigger.h"

namespace Orvik::Battle {

// Fires on the owner's skill button while dying, once attached; it marks the dying skill.
class DyingSkillTrigger : public AbstractSkillTrigger {
public:
    void Attach(CharacterBehaviour* owner) override { Owner = owner; }
    void Trigger() {
        if (Owner && !Owner->IsDestroyed()) Fire();
    }

    CharacterBehaviour* Owner = nullptr;
};

}  // namespace Orvik::Battle
