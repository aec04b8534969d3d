/*
 * Tests on demand whether a lock device lies near the owner, by walking the environment's
 * terminals and measuring to the device each one refers to. It keeps no state, so the answer holds
 * just for the moment of the call.
 */
#include "src/battle/skill/NearByLockDeviceCondition.h"

#include "platform/core/Transform.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/world/GameEnvironment.h"
#include "src/battle/world/LockDeviceBehaviour.h"
#include "src/battle/world/LockDeviceTerminal.h"

namespace Orvik::Battle {

bool NearByLockDeviceCondition::CanTrigger(CharacterBehaviour* owner) const {
    auto* environment = GameEnvironment::Instance();
    if (!owner || owner->IsDestroyed() || !environment) return false;
    const auto origin = owner->transform()->position();
    for (auto* terminal : environment->Terminals()) {
        auto* device = terminal && !terminal->IsDestroyed() ? terminal->LockDevice() : nullptr;
        // A terminal that is gone or has no live device is passed over without ending the search.
        if (!device || device->IsDestroyed()) continue;
        // The device's own place counts, not the terminal's.
        if ((device->transform()->position() - origin).magnitude() <= range) return true;
    }
    return false;
}

}  // namespace Orvik::Battle
