#pragma once
#include "src/battle/skill/AbstractSkillLifeCycle.h"

namespace Orvik::Battle {

// Finishes `time` seconds after Attach.
class DurationSkillLifeCycle : public AbstractSkillLifeCycle {
public:
    float time = 1.0f;

    void Attach(CharacterBehaviour* owner) override;
};

}  // namespace Orvik::Battle
