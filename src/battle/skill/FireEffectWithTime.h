#pragma once
#include "src/battle/skill/FireEffect.h"

namespace Orvik::Battle {

// A fire effect due Time seconds after its motion starts.
struct FireEffectWithTime {
    float Time = 0.0f;
    Battle::FireEffect FireEffect;
};

}  // namespace Orvik::Battle
