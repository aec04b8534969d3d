/*
 * Limits the base tracker to a target that is dying and not controlled here, with a fixed color
 * and type set by Attach.
 */
#include "src/battle/world/OnDyingSurvivorTrackable.h"

#include <utility>

#include "src/battle/character/CharacterBehaviour.h"

namespace Orvik::Battle {

CharacterBehaviour* OnDyingSurvivorTrackable::Target() const { return target.get(); }

void OnDyingSurvivorTrackable::Attach(CharacterBehaviour* targetCharacter, std::vector<InGameCharacterRole> roles) {
    target = targetCharacter;
    showableRole = std::move(roles);
    enabledTrack = true;
    IgnoredDistance = true;
    defaultColor = FromColor32({139, 165, 167, 255});
    type = Battle::TrackerType::DyingSurvivor;
}

bool OnDyingSurvivorTrackable::IsShowableTrack(CharacterBehaviour* from) const {
    auto* character = target.get();
    // The dying state is read on each call, so the track ends without a detach once the target
    // stops dying.
    if (!character || !character->IsDying() || IsControlledHere(character)) return false;
    return Trackable::IsShowableTrack(from);
}

}  // namespace Orvik::Battle
