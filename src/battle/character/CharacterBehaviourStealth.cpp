/*
 * Derives hiding anew on each request and publishes only the stealth area flag, on every enter or
 * exit call, so a change of movement, treasure or reveal timer is not announced to listeners here.
 */
#include "src/battle/character/CharacterBehaviourStealth.h"

#include "src/battle/character/CharacterBehaviour.h"

namespace Orvik::Battle {

bool CharacterBehaviourStealth::IsStealth() const {
    // A running reveal timer wins over area and movement.
    if (IsRevealed() || !InStealthArea || !CharacterBehaviour) return false;
    return CharacterBehaviour->Movement() == CharacterMovement::Sneak && !CharacterBehaviour->HasTreasure();
}

void CharacterBehaviourStealth::EnterStealthArea() {
    InStealthArea = true;
    onChangedInStealthArea.OnNext(true);
}

void CharacterBehaviourStealth::ExitStealthArea() {
    InStealthArea = false;
    onChangedInStealthArea.OnNext(false);
}

std::string CharacterBehaviourStealth::ToString() const {
    return std::string("IsStealth: ") + (IsStealth() ? "True" : "False");
}

}  // namespace Orvik::Battle
