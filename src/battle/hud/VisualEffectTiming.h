#pragma once
#include <cstdint>

namespace Orvik::Battle {

// When an effect of a composite starts.
enum class VisualEffectTiming : std::int32_t { OnStart = 0, OnDestroy = 1 };

}  // namespace Orvik::Battle
