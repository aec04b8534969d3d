#pragma once
#include <cstdint>

namespace Orvik::Battle {

// How a body breathes; the in-battle breath voice follows it.
enum class BreathState : std::int32_t { None = 0, Normal = 1, UnWell = 2, Dying = 3 };

}  // namespace Orvik::Battle
