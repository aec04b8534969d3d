#include "src/battle/world/AbstractInteractiveBehaviour.h"

#include <algorithm>

#include "src/battle/character/CharacterBehaviour.h"

namespace Orvik::Battle {

bool AbstractInteractiveBehaviour::IsPsychokinesisObject() const {
    return !allowedRoles.empty() && std::all_of(allowedRoles.begin(), allowedRoles.end(), [](InGameCharacterRole role) {
        return role == InGameCharacterRole::Killer || role == InGameCharacterRole::ImmortalKiller;
    });
}

void AbstractInteractiveBehaviour::TurnOn() {
    isOn_ = true;
    OnTurnedOn();
}

void AbstractInteractiveBehaviour::TurnOff() {
    isOn_ = false;
    OnTurnedOff();
}

bool AbstractInteractiveBehaviour::CanInteract(const CharacterBehaviour* characterBehaviour) const {
    if (!characterBehaviour) return false;
    return std::find(allowedRoles.begin(), allowedRoles.end(), characterBehaviour->CharacterRole) != allowedRoles.end();
}

}  // namespace Orvik::Battle
