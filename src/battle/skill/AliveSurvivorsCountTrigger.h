#pragma once
#include <cstdint>

#include "src/battle/skill/AbstractSkillTrigger.h"

namespace Orvik::Battle {

// Fires when the number of survivors still up in the owner's context drops to the threshold or
// below: at attach when it already is, later at each drop from above it.
class AliveSurvivorsCountTrigger : public AbstractSkillTrigger {
public:
    std::int32_t threshold = 0;

    void Attach(CharacterBehaviour* owner) override;

    // The survivors of the world that the owner's context accepts and that are neither dead nor
    // dying; 0 without a world.
    static std::int32_t CountAlive(const CharacterBehaviour& owner);
};

}  // namespace Orvik::Battle
