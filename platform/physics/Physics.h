#pragma once
#include <limits>
#include <span>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/physics/QueryTriggerInteraction.h"
#include "platform/physics/RaycastHit.h"

namespace Platform::Physics {

class Collider;

// Queries of the current engine's collision world (see PhysicsWorld). Directions need not be unit
// length; a zero direction hits nothing. The NonAlloc forms fill the caller's buffer and answer the
// count; what does not fit is dropped and counted (PhysicsWorld::lastDroppedResults).
class Physics {
public:
    static constexpr int DefaultRaycastLayers = ~(1 << 2);  // all but "Ignore Raycast"
    static constexpr int AllLayers = ~0;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    using QTI = QueryTriggerInteraction;

    static bool Raycast(const Platform::Math::Vector3& origin, const Platform::Math::Vector3& direction,
                        float maxDistance = Infinity, int layerMask = DefaultRaycastLayers,
                        QTI triggers = QTI::UseGlobal);
    // The nearest hit.
    static bool Raycast(const Platform::Math::Vector3& origin, const Platform::Math::Vector3& direction,
                        RaycastHit& hit, float maxDistance = Infinity, int layerMask = DefaultRaycastLayers,
                        QTI triggers = QTI::UseGlobal);
    // Every collider hit (its nearest hit each), unsorted.
    static int RaycastNonAlloc(const Platform::Math::Vector3& origin, const Platform::Math::Vector3& direction,
                               std::span<RaycastHit> results, float maxDistance = Infinity,
                               int layerMask = DefaultRaycastLayers, QTI triggers = QTI::UseGlobal);

    // A sphere swept from `origin`; colliders it starts in are not hit.
    static bool SphereCast(const Platform::Math::Vector3& origin, float radius,
                           const Platform::Math::Vector3& direction, RaycastHit& hit, float maxDistance = Infinity,
                           int layerMask = DefaultRaycastLayers, QTI triggers = QTI::UseGlobal);
    // Every collider the swept sphere meets, unsorted; those it starts in are hit at distance 0
    // with the zero point and the normal against the cast.
    static int SphereCastNonAlloc(const Platform::Math::Vector3& origin, float radius,
                                  const Platform::Math::Vector3& direction, std::span<RaycastHit> results,
                                  float maxDistance = Infinity, int layerMask = DefaultRaycastLayers,
                                  QTI triggers = QTI::UseGlobal);

    static int OverlapSphereNonAlloc(const Platform::Math::Vector3& position, float radius,
                                     std::span<Collider*> results, int layerMask = AllLayers,
                                     QTI triggers = QTI::UseGlobal);
    static int OverlapBoxNonAlloc(const Platform::Math::Vector3& center, const Platform::Math::Vector3& halfExtents,
                                  std::span<Collider*> results,
                                  const Platform::Math::Quaternion& orientation = Platform::Math::Quaternion::identity(),
                                  int layerMask = AllLayers, QTI triggers = QTI::UseGlobal);

    // The point of `collider`'s shape, placed at `position`/`rotation`, nearest to `point`.
    static Platform::Math::Vector3 ClosestPoint(const Platform::Math::Vector3& point, const Collider* collider,
                                                const Platform::Math::Vector3& position,
                                                const Platform::Math::Quaternion& rotation);
    // Whether the two shapes, placed at the given poses, overlap; if so the direction (unit) and
    // distance that move A out of B.
    static bool ComputePenetration(const Collider* colliderA, const Platform::Math::Vector3& positionA,
                                   const Platform::Math::Quaternion& rotationA, const Collider* colliderB,
                                   const Platform::Math::Vector3& positionB,
                                   const Platform::Math::Quaternion& rotationB, Platform::Math::Vector3& direction,
                                   float& distance);

    // The layer collision matrix: which layers' colliders block controllers and pair as triggers.
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);

    static bool queriesHitTriggers();  // false unless set
    static void SetQueriesHitTriggers(bool value);
    // Reads every collider's pose now (queries and steps do it on their own when something moved).
    static void SyncTransforms();
};

}  // namespace Platform::Physics
