#pragma once
#include <cstdint>

namespace Orvik::Battle {

// What a stuck player's emergency check found; it travels to the host as a whole number.
enum class EmergencyCheckResult : std::int32_t { None = 0 };

}  // namespace Orvik::Battle
