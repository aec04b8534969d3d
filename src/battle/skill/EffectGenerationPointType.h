#pragma once
#include <cstdint>

namespace Orvik::Battle {

// Where a fire effect is spawned.
enum class EffectGenerationPointType : std::int32_t { Origin = 0, Weapon = 1 };

}  // namespace Orvik::Battle
