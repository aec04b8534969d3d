/*
 * Measures the owner's distance to the nearest living terminal on each Update and compares the
 * result with that of the frame before, so that staying far does not fire again.
 */
#include "src/battle/skill/DistanceToLockDeviceSkillTrigger.h"

#include <algorithm>
#include <limits>

#include "platform/core/Transform.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/world/GameEnvironment.h"
#include "src/battle/world/LockDeviceTerminal.h"

namespace Orvik::Battle {

void DistanceToLockDeviceSkillTrigger::Update() {
    auto* owner = Owner.get();
    if (!owner) return;
    float nearest = std::numeric_limits<float>::infinity();
    if (auto* environment = GameEnvironment::Instance()) {
        const auto origin = owner->transform()->position();
        for (auto* terminal : environment->Terminals())
            if (terminal && !terminal->IsDestroyed())
                nearest = std::min(nearest, (terminal->transform()->position() - origin).magnitude());
    }
    const bool far = nearest >= distance;
    // With distance 10, readings of 8, 10, 12, 9, 11 fire at 10 and at 11.
    if (far && !prevFrameState) Fire();
    prevFrameState = far;
}

}  // namespace Orvik::Battle
