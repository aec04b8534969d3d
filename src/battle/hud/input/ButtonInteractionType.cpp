/*
 * Turns a plain number into an interaction type and throws for anything outside 0 to 3.
 */
#include "src/battle/hud/input/ButtonInteractionType.h"

#include <stdexcept>
#include <string>

namespace Orvik::UI::Input {

ButtonInteractionType ToButtonInteractionType(int value) {
    // The upper bound is the last enumerator's value; a new enumerator needs it raised.
    if (value < 0 || value > 3) throw std::out_of_range("ButtonInteractionType: " + std::to_string(value));
    return static_cast<ButtonInteractionType>(value);
}

}  // namespace Orvik::UI::Input
