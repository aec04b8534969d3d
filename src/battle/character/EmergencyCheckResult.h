#pragma once
#include <cstdint>

namespace Orvik::Battle {

// What a stuck player's emergency check found; it travels to the host as a whole number.
enum class EmergencyCheckResult : std::int32_t { NeedEmergency = 0, Cancel = 1, None = 2 };

}  // namespace Orvik::Battle
