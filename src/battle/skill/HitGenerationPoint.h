#pragma once
#include "platform/core/Component.h"
#include "src/battle/skill/HitGenerationPointType.h"

namespace Orvik::Battle {

// Marks a body transform (a hand, the head) where melee hit objects are generated.
class HitGenerationPoint : public Platform::Core::Behaviour {
public:
    HitGenerationPoint() = default;
    HitGenerationPoint(const HitGenerationPoint& other) = default;

    HitGenerationPointType Type() const { return type; }

    HitGenerationPointType type = HitGenerationPointType::Hand;
};

}  // namespace Orvik::Battle
