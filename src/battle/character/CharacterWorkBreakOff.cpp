#include "src/battle/character/CharacterWorkBreakOff.h"

#include <cmath>

#include "src/battle/character/InGameCharacterInput.h"

namespace Orvik::Battle {

bool CharacterWorkBreakOff::InputBreaksOff(const InGameCharacterInput& input, bool attackBreaksOff) {
    // A non-finite axis from a broken record counts as a push, not as rest.
    const auto pushed = [](float axis) { return !(std::fabs(axis) <= StickEpsilon); };
    if (pushed(input.LStickX) || pushed(input.LStickY)) return true;
    const auto& buttons = input.Buttons;
    if (buttons.JumpPressed() || buttons.MovementPressed() || buttons.InventoryPressed() || buttons.SkillPressed())
        return true;
    return attackBreaksOff && buttons.AttackPressed();
}

}  // namespace Orvik::Battle
