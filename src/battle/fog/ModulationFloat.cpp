/*
 * Reads a sine off the game clock and keeps no state: with BaseValue 1, Range 0.5 and Period 4,
 * time 1 gives 1.5 and time 3 gives 0.5.
 */
#include "src/battle/fog/ModulationFloat.h"

#include <cmath>
#include <numbers>

#include "platform/core/Time.h"

namespace Orvik::Battle {

float ModulationFloat::Value() const {
    const double t = Platform::Core::Time::time();
    return BaseValue + Range * static_cast<float>(std::sin(2.0 * std::numbers::pi * t / SafePeriod()));
}

}  // namespace Orvik::Battle
