/*
 * Ties a tracker's visibility to the character carrying the treasure. Attach feeds the carrier's
 * flag into enabledTrack, which the base check then reads, and IsShowableTrack adds the conditions
 * on the carrier.
 */
#include "src/battle/world/TreasureTrackable.h"

#include "src/battle/character/CharacterBehaviour.h"

namespace Orvik::Battle {

CharacterBehaviour* TreasureTrackable::Target() const { return target.get(); }

TreasureTrackable::TreasureTrackable() {
    type = Battle::TrackerType::Treasure;
    defaultColor = FromColor32({255, 255, 141, 255});
    IgnoredRole = true;
    IgnoredDistance = true;
}

// Leaves the target and the subscription empty; the other object's callback captures that object,
// not this one.
TreasureTrackable::TreasureTrackable(const TreasureTrackable& other) : Trackable(other) {}

void TreasureTrackable::Attach(CharacterBehaviour* targetCharacter) {
    target = targetCharacter;
    // Ends the former target's subscription first, so its changes no longer reach enabledTrack.
    hasTreasure_.SetDisposable(nullptr);
    if (!targetCharacter) return;
    // The flag's current value comes at once.
    hasTreasure_.SetDisposable(targetCharacter->OnChangedHasTreasure().Subscribe([this](bool carried) { enabledTrack = carried; }));
}

bool TreasureTrackable::IsShowableTrack(CharacterBehaviour* from) const {
    auto* carrier = target.get();
    // A treasure lying on the stage.
    if (!carrier) return Trackable::IsShowableTrack(from);
    return !IsControlledHere(carrier) && Trackable::IsShowableTrack(from) && !carrier->IsEscaped();
}

void TreasureTrackable::OnDestroy() {
    hasTreasure_.Dispose();
    Trackable::OnDestroy();
}

}  // namespace Orvik::Battle
