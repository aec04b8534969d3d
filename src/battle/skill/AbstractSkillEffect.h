#pragma once
#include "platform/core/Component.h"

namespace Orvik::Battle {

class CharacterBehaviour;

// What a skill does to a character; one component belongs to one activation or one volume, and
// whatever it registers on a character is keyed by its instance id.
class AbstractSkillEffect : public Platform::Core::Behaviour {
public:
    // Gives the effect to `target`; `owner` is the character whose skill runs.
    virtual void Privilege(CharacterBehaviour* owner, CharacterBehaviour* target) = 0;
    // Takes the effect back from `character`.
    virtual void Deprivation(CharacterBehaviour* character) = 0;
};

}  // namespace Orvik::Battle
