/*
 * Finds a hit's object and transform through its collider, so a hit without a collider answers
 * null for both.
 */
#include "platform/physics/ControllerColliderHit.h"

#include "platform/physics/Collider.h"

namespace Platform::Physics {

Platform::Core::GameObject* ControllerColliderHit::gameObject() const {
    return collider ? collider->gameObject() : nullptr;
}

Platform::Core::Transform* ControllerColliderHit::transform() const {
    return collider ? collider->transform() : nullptr;
}

}  // namespace Platform::Physics
