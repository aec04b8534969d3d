#include "src/battle/hud/RingCircle.h"

#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/world/Trackable.h"

namespace Orvik::Battle {

void RingCircle::Register(Trackable* target) {
    if (!target) return;
    huds[target->GetInstanceID()] = target;
}

void RingCircle::Unregister(Trackable* target) {
    if (!target) return;
    huds.erase(target->GetInstanceID());
}

CharacterBehaviour* RingCircle::OriginCharacter() const { return originCharacter.get(); }

void RingCircle::SetOriginCharacterTransform(CharacterBehaviour* character) { originCharacter = character; }

bool RingCircle::IsRegistered(const Trackable* target) const {
    return target && huds.contains(target->GetInstanceID());
}

}  // namespace Orvik::Battle
