#pragma once
#include "platform/core/Component.h"

namespace Orvik::Battle {

class CharacterBehaviour;

// An extra test before a skill fires; one loaded asset serves every skill naming it, so kinds keep
// no state between calls.
class AbstractSkillTriggerCondition : public Platform::Core::Behaviour {
public:
    // Whether the owner's skill may fire now.
    virtual bool CanTrigger(CharacterBehaviour* owner) const = 0;
};

}  // namespace Orvik::Battle
