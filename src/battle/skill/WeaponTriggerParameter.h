#pragma once
#include <cstdint>

#include "platform/math/Vector3.h"

namespace Orvik::Battle {

// How the body animates a weapon's trigger.
enum class WeaponAnimationType : std::int32_t { None = 0, Melee = 1, Shot = 2, Skill = 3 };

// One trigger of a weapon: where it fired from, along which direction, and which step of its
// attack chain it plays.
struct WeaponTriggerParameter {
    Platform::Math::Vector3 Position;
    Platform::Math::Vector3 Forward;
    bool OverrideMotion = false;
    WeaponAnimationType AnimationType = WeaponAnimationType::None;
    std::int32_t ChainIndex = 0;
};

}  // namespace Orvik::Battle
