/*
 * Narrows the base tracker to a sensed survivor: Attach sets the target and its look, and
 * IsShowableTrack puts its own conditions before those of Trackable.
 */
#include "src/battle/world/OnDetectedSensingCharacterTrackable.h"

#include <utility>

#include "src/battle/body/AbstractCharacterBody.h"
#include "src/battle/body/CharacterBodyMaterial.h"
#include "src/battle/character/CharacterBehaviour.h"

namespace Orvik::Battle {

CharacterBehaviour* OnDetectedSensingCharacterTrackable::Target() const { return target.get(); }

void OnDetectedSensingCharacterTrackable::Attach(CharacterBehaviour* targetCharacter, Battle::TrackerType trackerType,
                                                 std::vector<InGameCharacterRole> roles, Platform::Math::Color color) {
    target = targetCharacter;
    type = trackerType;
    showableRole = std::move(roles);
    defaultColor = color;
    IgnoredDistance = true;
}

bool OnDetectedSensingCharacterTrackable::IsTargetTrackable() const {
    // The target is held weakly, so a destroyed character reads as null and is not trackable.
    auto* character = target.get();
    return character && character->IsSurvivor();
}

bool OnDetectedSensingCharacterTrackable::IsShowableTrack(CharacterBehaviour* from) const {
    auto* character = target.get();
    if (!character || IsControlledHere(character)) return false;
    auto* body = character->Body();
    auto* material = body ? body->CharacterBodyMaterial() : nullptr;
    // The silhouette is asked for per observer, so one target can be shown to one character and
    // hidden from another. A missing body or material counts as no silhouette.
    if (!material || !material->IsEnabledSilhouette(from)) return false;
    if (!IsTargetTrackable()) return false;
    return Trackable::IsShowableTrack(from);
}

}  // namespace Orvik::Battle
