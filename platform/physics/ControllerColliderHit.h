#pragma once
#include "platform/math/Vector3.h"

namespace Platform::Core {
class GameObject;
class Transform;
}  // namespace Platform::Core

namespace Platform::Physics {

class CharacterController;
class Collider;

// One collider a CharacterController touched during a move.
struct ControllerColliderHit {
    CharacterController* controller = nullptr;
    Collider* collider = nullptr;
    Platform::Math::Vector3 point;
    Platform::Math::Vector3 normal;
    Platform::Math::Vector3 moveDirection;  // of the part of the move that touched it
    float moveLength = 0;                   // the length moved in that part before touching

    Platform::Core::GameObject* gameObject() const;  // the collider's
    Platform::Core::Transform* transform() const;
};

}  // namespace Platform::Physics
