#pragma once
#include <memory>
#include <span>
#include <vector>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/physics/QueryTriggerInteraction.h"
#include "platform/physics/RaycastHit.h"

namespace Platform::Core {
class Engine;
}

namespace Platform::Physics {

class CharacterController;
class Collider;

// The collision world of one engine: its enabled colliders, the layer collision matrix and the
// trigger pairs. Made on first use and destroyed with its engine, so engines in one process (the
// peers of a test) never see each other's colliders. Physics forwards to the current engine's world.
class PhysicsWorld {
public:
    explicit PhysicsWorld(Platform::Core::Engine& engine);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The current engine's world (std::logic_error without an engine, or for an engine shutting
    // down that has none).
    static PhysicsWorld& Current();
    static PhysicsWorld& Of(Platform::Core::Engine& engine);

    bool Raycast(const Platform::Math::Vector3& origin, const Platform::Math::Vector3& direction, RaycastHit* hit,
                 float maxDistance, int layerMask, QueryTriggerInteraction triggers);
    int RaycastNonAlloc(const Platform::Math::Vector3& origin, const Platform::Math::Vector3& direction,
                        std::span<RaycastHit> results, float maxDistance, int layerMask,
                        QueryTriggerInteraction triggers);
    bool SphereCast(const Platform::Math::Vector3& origin, float radius, const Platform::Math::Vector3& direction,
                    RaycastHit* hit, float maxDistance, int layerMask, QueryTriggerInteraction triggers);
    int SphereCastNonAlloc(const Platform::Math::Vector3& origin, float radius,
                           const Platform::Math::Vector3& direction, std::span<RaycastHit> results, float maxDistance,
                           int layerMask, QueryTriggerInteraction triggers);
    int OverlapSphereNonAlloc(const Platform::Math::Vector3& position, float radius, std::span<Collider*> results,
                              int layerMask, QueryTriggerInteraction triggers);
    int OverlapBoxNonAlloc(const Platform::Math::Vector3& center, const Platform::Math::Vector3& halfExtents,
                           std::span<Collider*> results, const Platform::Math::Quaternion& orientation, int layerMask,
                           QueryTriggerInteraction triggers);
    bool ComputePenetration(const Collider* colliderA, const Platform::Math::Vector3& positionA,
                            const Platform::Math::Quaternion& rotationA, const Collider* colliderB,
                            const Platform::Math::Vector3& positionB, const Platform::Math::Quaternion& rotationB,
                            Platform::Math::Vector3& direction, float& distance);

    // Results the last NonAlloc query found but could not store, and the sum over the world's life.
    int lastDroppedResults() const;
    long long totalDroppedResults() const;

    void IgnoreLayerCollision(int layer1, int layer2, bool ignore);  // layers outside 0..31 are ignored
    bool GetIgnoreLayerCollision(int layer1, int layer2) const;
    bool queriesHitTriggers() const;
    void SetQueriesHitTriggers(bool value);

    // World-space triangles of every enabled, non-trigger collider on the mask whose object has no
    // Rigidbody (on itself or a parent) and is no CharacterController; primitives are tessellated.
    // Appends to the vectors; indices count from the vertices already there.
    void CollectStaticTriangles(int layerMask, std::vector<Platform::Math::Vector3>& vertices,
                                std::vector<int>& indices) const;

    void SyncTransforms();
    // Finds the trigger pairs and sends their events; the engine runs it after each FixedUpdate.
    void StepTriggers();
    int colliderCount() const;

    struct Impl;
    Impl& impl() { return *impl_; }

private:
    friend class Collider;
    friend class CharacterController;
    void Register(Collider* collider);
    void Unregister(Collider* collider);
    void EndPairsOf(Collider* collider);
    void ShapeChanged(Collider* collider);
    bool RaycastAgainst(const Collider* collider, const Platform::Math::Vector3& origin,
                        const Platform::Math::Vector3& direction, RaycastHit& hit, float maxDistance);

    std::unique_ptr<Impl> impl_;
};

}  // namespace Platform::Physics
