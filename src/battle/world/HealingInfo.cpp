/*
 * Renders a healing pair as text, naming each side by its game object, or "null" where the
 * character or its object is missing.
 */
#include "src/battle/world/HealingInfo.h"

#include "platform/core/GameObject.h"
#include "src/battle/character/CharacterBehaviour.h"

namespace Orvik::Battle {

namespace {

std::string NameOf(const CharacterBehaviour* character) {
    return character && character->gameObject() ? character->gameObject()->name() : std::string("null");
}

}  // namespace

std::string HealingInfo::ToString() const {
    return "HealingInfo { From = " + NameOf(From) + ", Target = " + NameOf(Target) + " }";
}

}  // namespace Orvik::Battle
