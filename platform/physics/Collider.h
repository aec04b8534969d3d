#pragma once
#include <cstdint>
#include <memory>

#include "platform/core/Component.h"
#include "platform/math/Vector3.h"
#include "platform/physics/Bounds.h"
#include "platform/physics/RaycastHit.h"

namespace Platform::Physics {

class Mesh;
class PhysicsWorld;
class Rigidbody;

// What a collider's shape is, in its object's space, for the collision world to build from.
struct ColliderShape {
    enum class Kind { Box, Sphere, Capsule, Cylinder, Mesh };
    Kind kind = Kind::Box;
    Platform::Math::Vector3 center;
    Platform::Math::Vector3 size{1, 1, 1};  // a box's full size
    float radius = 0.5f;
    float height = 2.0f;  // a capsule's or cylinder's full height along `direction`
    int direction = 1;    // 0 x, 1 y, 2 z
    std::shared_ptr<const Mesh> mesh;
};

// A shape on its object's transform in the engine's collision world. It takes part while it is
// enabled and its object is active; the world reads the transform's pose before each query and step.
class Collider : public Platform::Core::Behaviour {
public:
    Collider() = default;
    Collider(const Collider& other) : Behaviour(other), isTrigger_(other.isTrigger_) {}
    ~Collider() override;

    // A trigger reports overlaps to behaviours instead of blocking, and is skipped by queries unless
    // they ask for triggers.
    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool value) { isTrigger_ = value; }

    // The world-space box around the shape (empty at the position while not in the world).
    Bounds bounds() const;
    // The point of the shape nearest to `position` (world space); `position` itself when inside.
    Platform::Math::Vector3 ClosestPoint(const Platform::Math::Vector3& position) const;
    // A ray against this collider alone, whatever its layer or trigger flag; false while not in the world.
    bool Raycast(const Platform::Math::Vector3& origin, const Platform::Math::Vector3& direction, RaycastHit& hit,
                 float maxDistance) const;

    // The Rigidbody on this object or its nearest parent that has one.
    Rigidbody* attachedRigidbody() const;

    virtual ColliderShape Shape() const = 0;

protected:
    void OnEnable() final;
    void OnDisable() final;
    void OnDestroy() final;
    // Setters call it: the world rebuilds the shape before its next use.
    void ShapeChanged();
    PhysicsWorld* world() const { return world_; }

private:
    friend class PhysicsWorld;
    bool isTrigger_ = false;
    PhysicsWorld* world_ = nullptr;  // set while registered
    int slot_ = -1;                  // the world's entry
};

}  // namespace Platform::Physics
