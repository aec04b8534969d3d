/*
 * Holds the settings of a character's tracker and adds one test of its own to the base class's
 * showing rule. Attach only fills in fields.
 */
#include "src/battle/world/CharacterTrackable.h"

#include <utility>

#include "src/battle/character/CharacterBehaviour.h"

namespace Orvik::Battle {

CharacterBehaviour* CharacterTrackable::Target() const { return target.get(); }

void CharacterTrackable::Attach(CharacterBehaviour* targetCharacter, Battle::TrackerType trackerType,
                                std::vector<InGameCharacterRole> roles, Platform::Math::Color32 color, bool enabled,
                                float distance, bool useEye) {
    target = targetCharacter;
    type = trackerType;
    showableRole = std::move(roles);
    defaultColor = FromColor32(color);
    enabledTrack = enabled;
    showableDistance = distance;
    useCharacterEye = useEye;
}

bool CharacterTrackable::IsShowableTrack(CharacterBehaviour* from) const {
    // Tested before the base rule, so no role, distance or enabled setting can show the tracker of
    // a character controlled here.
    if (IsControlledHere(target.get())) return false;
    return Trackable::IsShowableTrack(from);
}

}  // namespace Orvik::Battle
