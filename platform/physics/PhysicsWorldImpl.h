#pragma once
// Internal to platform/physics: the Bullet side of the collision world. Never include it from a
// public header.
#include <btBulletCollisionCommon.h>

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/Object.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"

namespace Platform::Core {
class Behaviour;
}

namespace Platform::Physics {

using Platform::Math::Quaternion;
using Platform::Math::Vector3;

inline btVector3 ToBt(const Vector3& v) { return {v.x, v.y, v.z}; }
inline Vector3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBt(const Quaternion& q) { return {q.x, q.y, q.z, q.w}; }

// A Bullet shape built from a collider's description at a world scale, with the data it points into.
struct BuiltShape {
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btTriangleIndexVertexArray> meshInterface;
    std::vector<float> vertices;  // x, y, z per vertex, unscaled
    std::vector<int> indices;
    Vector3 offset;  // the shape's centre in the object's space, scaled
};
BuiltShape BuildShape(const ColliderShape& desc, const Vector3& scale);

// One collider in the world.
struct ColliderEntry {
    Collider* collider = nullptr;
    long long sequence = 0;  // registration order: results and events are ordered by it
    bool isController = false;
    ColliderShape desc;
    BuiltShape built;
    btCollisionObject object;
    bool inWorld = false;
    bool shapeDirty = true;
    uint64_t meshVersion = 0;
    Vector3 position, scale{1, 1, 1};
    Quaternion rotation = Quaternion::identity();
    int layer() const;
};

struct SweepHit {
    ColliderEntry* entry = nullptr;
    float fraction = 1;
    Vector3 point, normal;
};

struct PhysicsWorld::Impl {
    explicit Impl(Platform::Core::Engine& engine);
    ~Impl();

    Platform::Core::Engine& engine;
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btCollisionWorld world{&dispatcher, &broadphase, &configuration};

    std::vector<std::unique_ptr<ColliderEntry>> slots;
    std::vector<int> freeSlots;
    long long nextSequence = 1;
    unsigned long long syncedChanges = ~0ull;
    bool anyDirty = false;
    uint32_t ignoreMatrix[32] = {};  // bit b of row a: layers a and b do not collide
    bool hitTriggers = false;
    int lastDropped = 0;
    long long totalDropped = 0;
    int fixedHook = 0;

    struct TriggerPair {
        Platform::Core::Ref<Collider> a, b;  // a registered first
    };
    std::map<std::pair<long long, long long>, TriggerPair> pairs;

    ColliderEntry* EntryOf(const btCollisionObject* object) const;
    ColliderEntry* EntryOf(const Collider* collider) const;
    void Sync();
    void SyncEntry(ColliderEntry& e);
    bool Collides(int layerA, int layerB) const { return !(ignoreMatrix[layerA & 31] >> (layerB & 31) & 1u); }
    bool HitsTriggers(QueryTriggerInteraction q) const {
        return q == QueryTriggerInteraction::Collide || (q == QueryTriggerInteraction::UseGlobal && hitTriggers);
    }

    // The nearest blocking hit of `shape` swept from `from` by `delta`, for a controller: skips
    // `self`, triggers and layers the matrix keeps from `layer`, and surfaces it moves away from.
    SweepHit SweepController(const btConvexShape& shape, const ColliderEntry* self, int layer, const Vector3& from,
                             const Vector3& delta);
    // Pushes `center` out of what a controller overlaps; answers the total push.
    Vector3 Depenetrate(const btConvexShape& shape, const ColliderEntry* self, int layer, Vector3& center);

    // Every collider `accept` takes along the ray, each with its nearest hit, in no order; stops at
    // the first when `nearestOnly` keeps just the nearest.
    struct RayHit {
        ColliderEntry* entry;
        float distance;
        Vector3 normal;
        int triangle;
    };
    template <class Accept>
    void CastRay(const Vector3& origin, const Vector3& direction, float maxDistance, bool nearestOnly, Accept&& accept,
                 std::vector<RayHit>& out);
    bool RayEntry(ColliderEntry& e, const Vector3& origin, const Vector3& direction, float maxDistance, RayHit& hit);

    // Sends OnTriggerExit for every pair of `entry` (it is leaving the world).
    void EndPairsOf(ColliderEntry& entry);
};

template <class Accept>
void PhysicsWorld::Impl::CastRay(const Vector3& origin, const Vector3& direction, float maxDistance, bool nearestOnly,
                                 Accept&& accept, std::vector<RayHit>& out) {
    out.clear();
    struct Broad : btBroadphaseRayCallback {
        Impl* impl = nullptr;
        std::vector<ColliderEntry*> found;
        bool process(const btBroadphaseProxy* proxy) override {
            if (auto* e = impl->EntryOf(static_cast<const btCollisionObject*>(proxy->m_clientObject))) found.push_back(e);
            return true;
        }
    } broad;
    broad.impl = this;
    for (int i = 0; i < 3; ++i) {
        float v = i == 0 ? direction.x : (i == 1 ? direction.y : direction.z);
        broad.m_rayDirectionInverse[i] = v == 0 ? btScalar(BT_LARGE_FLOAT) : 1 / v;
        broad.m_signs[i] = broad.m_rayDirectionInverse[i] < 0;
    }
    broad.m_lambda_max = maxDistance;
    broadphase.rayTest(ToBt(origin), ToBt(origin + direction * maxDistance), broad);
    float limit = maxDistance;
    for (auto* e : broad.found) {
        if (!accept(e)) continue;
        RayHit h;
        if (!RayEntry(*e, origin, direction, limit, h)) continue;
        if (!nearestOnly) {
            out.push_back(h);
        } else if (out.empty() || h.distance < out[0].distance ||
                   (h.distance == out[0].distance && e->sequence < out[0].entry->sequence)) {
            out.assign(1, h);
            limit = h.distance;
        }
    }
}

// The enabled behaviours that hear about a collider: those on its object, and on the object of its
// Rigidbody when that is another.
std::vector<Platform::Core::Ref<Platform::Core::Behaviour>> ReceiversOf(const Collider& collider);

// A ray (unit `direction`, up to `maxDistance`) against a primitive whose centre pose is
// `position`/`rotation`, in world space. A ray starting inside the shape does not hit it.
bool RayPrimitive(const ColliderShape& desc, const Vector3& scale, const Vector3& position, const Quaternion& rotation,
                  const Vector3& origin, const Vector3& direction, float maxDistance, float& distance, Vector3& normal);

// Closest point of a collider's shape placed at the given pose and scale.
Vector3 ClosestPointOnShape(const ColliderShape& desc, const Vector3& scale, const Vector3& position,
                            const Quaternion& rotation, const Vector3& point);
// World-space triangles of a shape, front faces out.
void TessellateShape(const ColliderShape& desc, const Vector3& scale, const Vector3& position,
                     const Quaternion& rotation, std::vector<Vector3>& vertices, std::vector<int>& indices);

}  // namespace Platform::Physics
