#pragma once
#include "src/battle/skill/AbstractSkillTrigger.h"
#include "src/battle/skill/SkillTargetCharacterFilter.h"

namespace Orvik::Battle {

class IUnlocker;

// Fires at each unlock whose unlocking character the filter accepts; an auto unlocker's unlock
// counts for the character that placed it.
class OnUnlockedLockDeviceSkillTrigger : public AbstractSkillTrigger {
public:
    SkillTargetCharacterFilter filter;

    void Attach(CharacterBehaviour* owner) override;

    // The character behind an unlocker: itself, an auto unlocker's owner, or none.
    static CharacterBehaviour* UnlockingCharacter(IUnlocker* unlocker);
};

}  // namespace Orvik::Battle
