#pragma once
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/math/Vector3.h"
#include "src/battle/skill/HitGenerationPointType.h"

namespace Orvik::Battle {

// A further hit window of a melee motion, with its own hit object.
struct AttackSubHit {
    Battle::HitGenerationPointType hitGenerationPointType = Battle::HitGenerationPointType::Weapon;
    // A template object carrying a MeleeWeaponHit.
    Platform::Core::Ref<Platform::Core::GameObject> hitTemplate;
    float hitStartTime = 0.0f;
    float hitEndTime = 0.0f;
    Platform::Math::Vector3 offset;
};

}  // namespace Orvik::Battle
