#pragma once
#include <cstdint>

#include "platform/core/Component.h"

namespace Orvik::Battle {

class CharacterBehaviour;

// A heal a skill puts on a character: who gave it, who gets it, and how much.
class HealSkillEffectApplier : public Platform::Core::Behaviour {
public:
    HealSkillEffectApplier() = default;
    HealSkillEffectApplier(const HealSkillEffectApplier& other) = default;

    CharacterBehaviour* Owner = nullptr;
    CharacterBehaviour* Target = nullptr;
    std::int32_t HealAmount = 0;
};

}  // namespace Orvik::Battle
