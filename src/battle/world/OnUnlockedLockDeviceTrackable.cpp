/*
 * Holds the base tracker back until its lock device is unlocked, reading the device's state on
 * each call; a missing device shows nothing.
 */
#include "src/battle/world/OnUnlockedLockDeviceTrackable.h"

#include "src/battle/world/LockDeviceBehaviour.h"

namespace Orvik::Battle {

void OnUnlockedLockDeviceTrackable::RemapReferences(const Platform::Core::CloneMap& map) {
    target = map.Map(target.get());
}

bool OnUnlockedLockDeviceTrackable::IsShowableTrack(CharacterBehaviour* from) const {
    auto* device = target.get();
    if (!device || !device->Unlocked()) return false;
    return Trackable::IsShowableTrack(from);
}

}  // namespace Orvik::Battle
