#pragma once
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/math/Vector3.h"
#include "src/battle/skill/EffectGenerationPointType.h"

namespace Orvik::Battle {

// An effect spawned by an attack: its template, where it appears and how it is placed.
struct FireEffect {
    Platform::Core::Ref<Platform::Core::GameObject> Effect;
    Battle::EffectGenerationPointType EffectGenerationPointType = Battle::EffectGenerationPointType::Origin;
    bool WorldSpace = false;
    float Scale = 1.0f;
    Platform::Math::Vector3 Offset;

    bool Valid() const { return Effect.get() != nullptr; }
};

}  // namespace Orvik::Battle
