#pragma once
#include <cstdint>

namespace Orvik::Battle {

// Where a melee motion generates its hit objects.
enum class HitGenerationPointType : std::int32_t { Origin = 0, Hand = 1, Head = 2, Weapon = 3 };

}  // namespace Orvik::Battle
