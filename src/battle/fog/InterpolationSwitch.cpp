/*
 * Steps the rate by frame time over period and clamps it: with period 2, a 0.5 second frame adds
 * 0.25, so 0.9 stops at 1.
 */
#include "src/battle/fog/InterpolationSwitch.h"

#include <algorithm>

#include "platform/core/Time.h"

namespace Orvik::Battle {

float InterpolationSwitch::Value() {
    const float step = Platform::Core::Time::deltaTime() / SafePeriod();
    currentRate = std::clamp(currentRate + (isOn ? step : -step), 0.0f, 1.0f);
    return offValue + currentRate * (onValue - offValue);
}

}  // namespace Orvik::Battle
