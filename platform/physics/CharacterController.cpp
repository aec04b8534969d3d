#include "platform/physics/CharacterController.h"

#include "platform/core/Transform.h"

namespace Platform::Physics {

void CharacterController::Move(const Platform::Math::Vector3& motion) {
    auto* t = transform();
    t->SetPosition(t->position() + motion);
}

}  // namespace Platform::Physics
