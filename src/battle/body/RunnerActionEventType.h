#pragma once
#include <cstdint>

namespace Orvik::Battle {

// The coarse movement a walking mob's animation reports, from which its movement voice is made.
enum class RunnerActionEventType : std::int32_t { None = 0, Walk = 1, Run = 2 };

}  // namespace Orvik::Battle
