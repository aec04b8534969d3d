/*
 * Mirrors the ring's exit validity into a flag that gates the base tracker; without a ring at
 * Start, the flag keeps its initial value.
 */
#include "src/battle/world/OnValidExitTrackable.h"

#include "src/battle/hud/RingCircle.h"

namespace Orvik::Battle {

void OnValidExitTrackable::Start() {
    Trackable::Start();
    IgnoredDistance = true;
    if (auto* ring = RingCircle::Instance())
        validExit_.SetDisposable(ring->OnChangeIsValidExit().Subscribe([this](bool valid) { isValidExit = valid; }));
}

bool OnValidExitTrackable::IsShowableTrack(CharacterBehaviour* from) const {
    return isValidExit && Trackable::IsShowableTrack(from);
}

void OnValidExitTrackable::OnDestroy() {
    // Ends the subscription explicitly, because its callback writes through this.
    validExit_.Dispose();
    Trackable::OnDestroy();
}

}  // namespace Orvik::Battle
