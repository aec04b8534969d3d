/*
 * Overwrites local position and scale, leaving rotation alone; a displayScale of 2 gives (2, 2,
 * 2).
 */
#include "src/battle/body/Character3dModelData.h"

namespace Orvik::Battle {

void Character3dModelData::ApplyTo(Platform::Core::Transform& transform) const {
    transform.SetLocalPosition(displayPositionOffset);
    transform.SetLocalScale(Platform::Math::Vector3::one() * displayScale);
}

}  // namespace Orvik::Battle
