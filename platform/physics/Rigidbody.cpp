/*
 * Reads and writes the pose straight through the object's transform, so the body holds no pose of
 * its own, and MovePosition and MoveRotation act at once, just as SetPosition and SetRotation do,
 * kinematic or not.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/core/Transform.h"

namespace Platform::Physics {

Platform::Math::Vector3 Rigidbody::position() const { return transform()->position(); }
void Rigidbody::SetPosition(const Platform::Math::Vector3& value) { transform()->SetPosition(value); }
Platform::Math::Quaternion Rigidbody::rotation() const { return transform()->rotation(); }
void Rigidbody::SetRotation(const Platform::Math::Quaternion& value) { transform()->SetRotation(value); }
void Rigidbody::MovePosition(const Platform::Math::Vector3& value) { transform()->SetPosition(value); }
void Rigidbody::MoveRotation(const Platform::Math::Quaternion& value) { transform()->SetRotation(value); }

}  // namespace Platform::Physics
