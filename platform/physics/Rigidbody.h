#pragma once
#include "platform/core/Component.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace Platform::Physics {

// Marks its object's colliders (and those of its children) as moving: they are left out of the
// static geometry and take part in trigger pairs. There is no dynamics solver: a body moves only by
// script, kinematic or not.
class Rigidbody : public Platform::Core::Component {
public:
    Rigidbody() = default;
    Rigidbody(const Rigidbody& other) = default;

    bool isKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool value) { isKinematic_ = value; }

    Platform::Math::Vector3 position() const;
    void SetPosition(const Platform::Math::Vector3& value);
    Platform::Math::Quaternion rotation() const;
    void SetRotation(const Platform::Math::Quaternion& value);
    // Moves the body's object; the collision world sees the new pose at its next query or step.
    void MovePosition(const Platform::Math::Vector3& value);
    void MoveRotation(const Platform::Math::Quaternion& value);

private:
    bool isKinematic_ = false;
};

}  // namespace Platform::Physics
