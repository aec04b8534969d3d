/*
 * Turns the density reported by the input system into one that is always finite and positive.
 */
#include "platform/ui/ScreenDensity.h"

#include <cmath>

#include "platform/input/InputSystem.h"

namespace Platform::UI {

float ScreenDensity::DotsPerInch() { return OrDefault(Platform::Input::InputSystem::screenDpi()); }

float ScreenDensity::OrDefault(float dpi) { return std::isfinite(dpi) && dpi > 0.0f ? dpi : DefaultDpi; }

}  // namespace Platform::UI
