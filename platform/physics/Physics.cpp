/*
 * Static front door to the collision world: nearly every call is forwarded to
 * PhysicsWorld::Current(), looked up afresh each time. The class keeps no state of its own, so
 * settings and queries reach whichever world is current at that moment. ClosestPoint is the
 * exception, working from the collider's shape alone.
 */
#include "platform/physics/Physics.h"

#include "platform/physics/Collider.h"
#include "platform/core/Transform.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PhysicsWorldImpl.h"

namespace Platform::Physics {

using Platform::Math::Quaternion;
using Platform::Math::Vector3;

// The null stands for the hit record, as this overload reports only whether something was hit.
bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask, QTI triggers) {
    return PhysicsWorld::Current().Raycast(origin, direction, nullptr, maxDistance, layerMask, triggers);
}

// Runs the same world query as the overload above, but hands it the caller's record to fill.
bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      int layerMask, QTI triggers) {
    return PhysicsWorld::Current().Raycast(origin, direction, &hit, maxDistance, layerMask, triggers);
}

// The answer is the number of entries to read; entries of the buffer past that count are not
// results of this call.
int Physics::RaycastNonAlloc(const Vector3& origin, const Vector3& direction, std::span<RaycastHit> results,
                             float maxDistance, int layerMask, QTI triggers) {
    return PhysicsWorld::Current().RaycastNonAlloc(origin, direction, results, maxDistance, layerMask, triggers);
}

bool Physics::SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                         float maxDistance, int layerMask, QTI triggers) {
    return PhysicsWorld::Current().SphereCast(origin, radius, direction, &hit, maxDistance, layerMask, triggers);
}

int Physics::SphereCastNonAlloc(const Vector3& origin, float radius, const Vector3& direction,
                                std::span<RaycastHit> results, float maxDistance, int layerMask, QTI triggers) {
    return PhysicsWorld::Current().SphereCastNonAlloc(origin, radius, direction, results, maxDistance, layerMask,
                                                      triggers);
}

// Takes no direction or distance, and its results are bare colliders without hit points or
// normals. The default mask is AllLayers, so unlike the casts it also covers layer 2 unless the
// caller masks it out.
int Physics::OverlapSphereNonAlloc(const Vector3& position, float radius, std::span<Collider*> results, int layerMask,
                                   QTI triggers) {
    return PhysicsWorld::Current().OverlapSphereNonAlloc(position, radius, results, layerMask, triggers);
}

// Takes half extents: a box 2 wide, 4 high and 6 deep is passed as (1, 2, 3).
int Physics::OverlapBoxNonAlloc(const Vector3& center, const Vector3& halfExtents, std::span<Collider*> results,
                                const Quaternion& orientation, int layerMask, QTI triggers) {
    return PhysicsWorld::Current().OverlapBoxNonAlloc(center, halfExtents, results, orientation, layerMask, triggers);
}

// Position and rotation come from the caller, but scale is still read from the collider's own
// transform. A collider can therefore be tried at a pose it does not have, though only at its
// present size.
Vector3 Physics::ClosestPoint(const Vector3& point, const Collider* collider, const Vector3& position,
                              const Quaternion& rotation) {
    // Without a collider or transform there is no shape or scale to measure, so the point comes
    // back unchanged. A caller can't tell this from a real answer equal to the point.
    if (!collider || !collider->transform()) return point;
    return ClosestPointOnShape(collider->Shape(), collider->transform()->lossyScale(), position, rotation, point);
}

// The order of the pair matters: direction and distance move A, so to push B out instead, swap the
// two or negate the direction.
bool Physics::ComputePenetration(const Collider* colliderA, const Vector3& positionA, const Quaternion& rotationA,
                                 const Collider* colliderB, const Vector3& positionB, const Quaternion& rotationB,
                                 Vector3& direction, float& distance) {
    return PhysicsWorld::Current().ComputePenetration(colliderA, positionA, rotationA, colliderB, positionB, rotationB,
                                                      direction, distance);
}

// Passing false for ignore makes the pair of layers collide again.
void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    PhysicsWorld::Current().IgnoreLayerCollision(layer1, layer2, ignore);
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    return PhysicsWorld::Current().GetIgnoreLayerCollision(layer1, layer2);
}

bool Physics::queriesHitTriggers() { return PhysicsWorld::Current().queriesHitTriggers(); }
void Physics::SetQueriesHitTriggers(bool value) { PhysicsWorld::Current().SetQueriesHitTriggers(value); }
void Physics::SyncTransforms() { PhysicsWorld::Current().SyncTransforms(); }

}  // namespace Platform::Physics
