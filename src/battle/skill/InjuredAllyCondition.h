#pragma once
#include "src/battle/skill/AbstractSkillTriggerCondition.h"

namespace Orvik::Battle {

// Holds while a hurt ally stands within distance of the owner.
class InjuredAllyCondition : public AbstractSkillTriggerCondition {
public:
    float distance = 10.0f;
    bool ignoreSelf = true;
    bool ignoreDying = true;

    bool CanTrigger(CharacterBehaviour* owner) const override;

private:
    bool IsCandidate(CharacterBehaviour* owner, CharacterBehaviour* character) const;
};

}  // namespace Orvik::Battle
