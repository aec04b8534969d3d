#pragma once
// Internal to platform/physics: the Bullet side of the collision world. Never include it from a
// public header.
#include <btBulletCollisionCommon.h>

#include <cmath>
#include <map>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RayGrid.h"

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
    Platform::Core::Transform* watched = nullptr;  // the transform it counts in Transform::Watch
    long long sequence = 0;  // the collider's instance id: creation order, which orders results and events
    bool isController = false;
    // A controller, under a Rigidbody when it entered the world, or seen moving after the ray grid
    // took it: tested by every ray rather than through the grid.
    bool mover = false;
    bool inGrid = false;
    uint32_t rayStamp = 0;    // the last nearest-hit ray that tested it
    // Beside the stamp, as rays read them for every entry they pass: a sphere around the shape.
    Vector3 boundCenter;
    float boundRadius = 0;
    ColliderShape desc;
    BuiltShape built;
    btCollisionObject object;
    bool inWorld = false;
    bool shapeDirty = true;
    uint64_t meshVersion = 0;
    // Transform::ChangeCount() when its pose was last read: unmoved since, it need not be read again.
    unsigned long long syncedAt = 0;
    Vector3 position, scale{1, 1, 1};
    Quaternion rotation = Quaternion::identity();  // normalised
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
    // The world answers queries only: nothing reads overlapping pairs, so the broadphase keeps none
    // and finds none as colliders move (its trees still serve every query).
    btNullPairCache pairCache;
    btDbvtBroadphase broadphase{&pairCache};
    btCollisionWorld world{&dispatcher, &broadphase, &configuration};

    std::vector<std::unique_ptr<ColliderEntry>> slots;
    std::vector<int> freeSlots;
    // The entries on each watched transform, and the mesh entries (a mesh edited in place moves no
    // transform).
    std::unordered_map<const Platform::Core::Transform*, std::vector<ColliderEntry*>> byTransform;
    std::vector<ColliderEntry*> meshEntries;
    unsigned long long syncedChanges = ~0ull;
    unsigned long long touchCursor = 0;  // how far this world read the transforms' touch log
    bool anyDirty = true;
    // Colliders added since the broadphase tree was last rebuilt, and how many were in it then.
    int addedSinceRebuild = 0;
    int leavesAtRebuild = 0;
    RayGrid grid;
    bool gridDirty = true;  // a still collider came, went or moved
    uint32_t rayStamp = 0;
    uint32_t ignoreMatrix[32] = {};  // bit b of row a: layers a and b do not collide
    bool hitTriggers = false;
    // The layers a controller's move may meet, set for the move's length.
    uint32_t controllerMask = ~0u;
    int lastDropped = 0;
    long long totalDropped = 0;
    int fixedHook = 0;

    struct TriggerPair {
        Platform::Core::Ref<Collider> a, b;  // a made first
    };
    using PairKey = std::pair<long long, long long>;  // the two colliders' sequences, the smaller first
    struct TriggerEvent {
        int kind;  // 0 exit, 1 enter, 2 stay
        TriggerPair pair;
    };
    // The touching pairs of the last trigger step, by key; the others are a step's scratch, kept
    // so that a step allocates nothing once warm.
    std::vector<std::pair<PairKey, TriggerPair>> pairs;
    std::vector<std::pair<PairKey, TriggerPair>> pairsNow;
    std::vector<TriggerEvent> triggerEvents;
    std::vector<ColliderEntry*> triggerFound;
    std::vector<Platform::Core::Ref<Platform::Core::Behaviour>> triggerReceivers;

    ColliderEntry* EntryOf(const btCollisionObject* object) const;
    ColliderEntry* EntryOf(const Collider* collider) const;
    void Sync();
    void SyncEntry(ColliderEntry& e);
    // The entries on `t` and on its watched children, down the hierarchy; what `visit` reached
    // already is not walked again.
    void SyncBelow(const Platform::Core::Transform& t, unsigned long long visit);
    void Track(ColliderEntry& e);
    void Untrack(ColliderEntry& e);
    // Whether every collider's pose was read since the last transform change.
    bool InSync() const { return syncedChanges == Platform::Core::Transform::ChangeCount() && !anyDirty; }
    // After one known transform change, with the world in sync before it: reads the colliders of
    // that entry's object and counts the world in sync again. Colliders of its children would be
    // stale, so an object with children is left to a full read.
    void SyncOne(ColliderEntry& e);
    bool Collides(int layerA, int layerB) const { return !(ignoreMatrix[layerA & 31] >> (layerB & 31) & 1u); }
    // Whether `e` holds a controller (`self`, on `layer`): not itself or another collider of its
    // object, no trigger, and a layer the matrix lets collide.
    bool Blocks(const ColliderEntry* self, int layer, const ColliderEntry* e) const {
        if (!e || e == self || e->collider->isTrigger() || !Collides(layer, e->layer())) return false;
        if (!(controllerMask >> (e->layer() & 31) & 1u)) return false;
        return !self || e->collider->gameObject() != self->collider->gameObject();
    }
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
    // Reused by the queries, which run one at a time and call no user code: no allocation per query.
    std::vector<RayHit> rayScratch;
    std::vector<ColliderEntry*> rayCandidates;

    // A collider a sphere cast met: how far the sphere went, where it touched, the surface normal
    // there and the mesh triangle (-1 for none).
    struct CastHit {
        ColliderEntry* entry = nullptr;
        float distance = 0;
        Vector3 point, normal;
        int triangle = -1;
    };
    std::vector<CastHit> castHits;
    std::vector<ColliderEntry*> castCandidates;
    std::vector<ColliderEntry*> touchScratch;
    // Whether each slot's collider moves, worked out once a trigger step (-1: not yet).
    std::vector<signed char> movingScratch;
    template <class Accept>
    void CastRay(const Vector3& origin, const Vector3& direction, float maxDistance, bool nearestOnly, Accept&& accept,
                 std::vector<RayHit>& out);
    static bool RayMayHit(const ColliderEntry& e, const Vector3& origin, const Vector3& direction, float maxDistance) {
        Vector3 m = origin - e.boundCenter;
        float b = Vector3::Dot(m, direction);
        float c = m.sqrMagnitude() - e.boundRadius * e.boundRadius;
        if (c > 0 && b > 0) return false;
        float disc = b * b - c;
        return disc >= 0 && -b - std::sqrt(disc) <= maxDistance;
    }
    bool RayEntry(ColliderEntry& e, const Vector3& origin, const Vector3& direction, float maxDistance, RayHit& hit);

    // Sends OnTriggerExit at once for every pair of the collider with this instance id (it is being
    // destroyed, and will not be there to name at the next step).
    void EndPairsOf(long long id);
};

template <class Accept>
void PhysicsWorld::Impl::CastRay(const Vector3& origin, const Vector3& direction, float maxDistance, bool nearestOnly,
                                 Accept&& accept, std::vector<RayHit>& out) {
    out.clear();
    struct Broad : btBroadphaseRayCallback {
        Impl* impl = nullptr;
        std::vector<ColliderEntry*>* found = nullptr;
        bool process(const btBroadphaseProxy* proxy) override {
            if (auto* e = impl->EntryOf(static_cast<const btCollisionObject*>(proxy->m_clientObject))) found->push_back(e);
            return true;
        }
    } broad;
    broad.impl = this;
    broad.found = &rayCandidates;
    rayCandidates.clear();
    for (int i = 0; i < 3; ++i) {
        float v = i == 0 ? direction.x : (i == 1 ? direction.y : direction.z);
        broad.m_rayDirectionInverse[i] = v == 0 ? btScalar(BT_LARGE_FLOAT) : 1 / v;
        broad.m_signs[i] = broad.m_rayDirectionInverse[i] < 0;
    }
    if (nearestOnly) {
        if (gridDirty) {
            grid.Build(slots);
            gridDirty = false;
        }
        ++rayStamp;
        float limit = maxDistance;
        auto test = [&](ColliderEntry* e) {
            if (e->rayStamp == rayStamp) return;
            e->rayStamp = rayStamp;
            // The entry's own bounds first: the filter reads the collider and its object.
            if (!RayMayHit(*e, origin, direction, limit) || !accept(e)) return;
            RayHit h;
            if (!RayEntry(*e, origin, direction, limit, h)) return;
            if (out.empty() || h.distance < out[0].distance ||
                (h.distance == out[0].distance && e->sequence < out[0].entry->sequence)) {
                out.assign(1, h);
                limit = h.distance;
            }
        };
        grid.Walk(origin, direction, maxDistance, [&](const std::vector<ColliderEntry*>& cell, float exit) {
            for (auto* e : cell) test(e);
            return out.empty() || limit > exit;
        });
        for (auto* e : grid.always()) test(e);
        return;
    }
    broad.m_lambda_max = maxDistance;
    broadphase.rayTest(ToBt(origin), ToBt(origin + direction * maxDistance), broad);
    for (auto* e : rayCandidates) {
        if (!accept(e)) continue;
        RayHit h;
        if (RayEntry(*e, origin, direction, maxDistance, h)) out.push_back(h);
    }
}

// The enabled behaviours that hear about a collider: those on its object, and on the object of its
// Rigidbody when that is another.
std::vector<Platform::Core::Ref<Platform::Core::Behaviour>> ReceiversOf(const Collider& collider);
// The same into `out` (emptied first).
void ReceiversOf(const Collider& collider, std::vector<Platform::Core::Ref<Platform::Core::Behaviour>>& out);

// A ray (unit `direction`, up to `maxDistance`) against a primitive whose centre pose is
// `position`/`rotation`, in world space. A ray starting inside the shape does not hit it.
bool RayPrimitive(const ColliderShape& desc, const Vector3& scale, const Vector3& position, const Quaternion& rotation,
                  const Vector3& origin, const Vector3& direction, float maxDistance, float& distance, Vector3& normal);

// The nearest front-facing triangle of a mesh entry along a ray (world space, unit direction):
// distance, world normal and triangle index.
bool RayMesh(const ColliderEntry& entry, const Vector3& origin, const Vector3& direction, float maxDistance,
             float& distance, Vector3& normal, int& triangle);

// Whether a sphere touches the collider of `entry` at its synced pose.
bool SphereTouches(const ColliderEntry& entry, const Vector3& center, float radius);

// Closest point of a collider's shape placed at the given pose and scale.
Vector3 ClosestPointOnShape(const ColliderShape& desc, const Vector3& scale, const Vector3& position,
                            const Quaternion& rotation, const Vector3& point);
// World-space triangles of a shape, front faces out.
void TessellateShape(const ColliderShape& desc, const Vector3& scale, const Vector3& position,
                     const Quaternion& rotation, std::vector<Vector3>& vertices, std::vector<int>& indices);

}  // namespace Platform::Physics
