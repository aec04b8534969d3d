#pragma once
#include "platform/core/Object.h"
#include "src/battle/world/Trackable.h"

namespace Orvik::Battle {

class LockDeviceBehaviour;

// A tower's tracker once the tower is unlocked.
class OnUnlockedLockDeviceTrackable : public Trackable {
public:
    OnUnlockedLockDeviceTrackable() = default;
    OnUnlockedLockDeviceTrackable(const OnUnlockedLockDeviceTrackable& other) = default;
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    bool IsShowableTrack(CharacterBehaviour* from) const override;

    // Set in the scene.
    Platform::Core::Ref<LockDeviceBehaviour> target;
};

}  // namespace Orvik::Battle
