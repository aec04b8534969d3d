#pragma once

namespace Orvik::Battle {

class InGameCharacterInput;

// The input that makes a survivor at work ask to break off.
class CharacterWorkBreakOff {
public:
    // A stick axis beyond this counts as movement.
    static constexpr float StickEpsilon = 0.01f;

    // The stick, or the jump, movement, inventory or skill button; the attack button too when
    // `attackBreaksOff`.
    static bool InputBreaksOff(const InGameCharacterInput& input, bool attackBreaksOff);
};

}  // namespace Orvik::Battle
