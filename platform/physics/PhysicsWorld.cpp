/*
 * Answers ray, sphere and box queries against an engine's colliders and sends trigger events, with
 * Bullet as broadphase and contact finder, not as simulator. Each engine has one world; Register
 * gives a collider a slot, and that index, stored in both the Bullet object and the collider,
 * leads a hit back to its entry. Queries check their input, call Sync to bring changed transforms
 * into Bullet, then gather and filter candidates. A fixed step hook runs StepTriggers, which
 * compares the pairs touching now with those of the step before. Queries share scratch vectors in
 * Impl, so results are copied out before the next query reuses them.
 */
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/LayerMask.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Mesh.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicsWorldImpl.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereSweep.h"

namespace Platform::Physics {

using Platform::Core::Behaviour;
using Platform::Core::Engine;
using Platform::Core::Ref;

namespace {

// Rays and casts without a limit stop here: far beyond any stage, short enough for float precision.
constexpr float kMaxQueryDistance = 2000.0f;
// Contacts this close count as touching.
constexpr float kTouchTolerance = 1e-4f;

// Owns every world, keyed by the engine's address. The shutdown hook added in Of erases the entry,
// so an engine later created at the same address does not find an old world.
struct Worlds {
    std::map<Engine*, std::unique_ptr<PhysicsWorld>> byEngine;
};

// Being local to the function, the map is built at first use and does not depend on the order in
// which static objects of different source files are initialised.
Worlds& AllWorlds() {
    static Worlds worlds;
    return worlds;
}

// Turns a caller's distance into the range searched: infinity becomes 2000, 50 stays 50, and 0
// tells the callers to return without a search.
float Limit(float maxDistance) {
    if (!(maxDistance > 0)) return 0;  // NaN and negatives too
    return std::min(maxDistance, kMaxQueryDistance);
}

// Bullet's AABB tree misbehaves on non-finite numbers: such a query finds nothing.
bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Bullet keeps the collision object in the proxy's client pointer. An object that is not in the
// slot table, such as a temporary probe, gives null, which the filter refuses.
ColliderEntry* EntryOfProxy(const PhysicsWorld::Impl& impl, btBroadphaseProxy* proxy) {
    return impl.EntryOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
}

// The filter every query applies: layer mask and triggers.
struct QueryFilter {
    const PhysicsWorld::Impl* impl;
    int layerMask;
    bool triggers;
    const ColliderEntry* only = nullptr;  // a query against one collider
    bool Accept(const ColliderEntry* e) const {
        if (!e) return false;
        // A query against one collider is decided by identity alone: neither its layer nor its
        // being a trigger matters.
        if (only) return e == only;
        if (!triggers && e->collider->isTrigger()) return false;
        // Bit n of the mask admits layer n: with mask 5 (binary 101), layer 2 gives 5 >> 2 & 1 = 1
        // and passes, layer 1 gives 0 and does not. The shift is done unsigned so that a mask with
        // bit 31 set, such as -1, shifts in zeros.
        return (static_cast<unsigned>(layerMask) >> (e->layer() & 31) & 1u) != 0;
    }
};

// Fills a hit from a ray or cast result; the uv comes from the mesh triangle hit.
void FillHit(RaycastHit& hit, ColliderEntry& e, const Vector3& point, const Vector3& normal, float distance,
             int triangle) {
    hit.point = point;
    hit.normal = normal;
    hit.distance = distance;
    hit.collider = e.collider;
    hit.transform = e.collider->transform();
    // Reset before the early returns below, because the caller's struct may still hold the uv and
    // triangle of an earlier hit.
    hit.textureCoord = {};
    hit.triangleIndex = -1;
    if (e.desc.kind != ColliderShape::Kind::Mesh || !e.desc.mesh || triangle < 0) return;
    const Mesh& mesh = *e.desc.mesh;
    if (triangle >= mesh.triangleCount()) return;
    hit.triangleIndex = triangle;
    const auto& uv = mesh.uv();
    // The uvs are looked up by vertex index, so they are used only when there is one for each
    // vertex. The triangle index stays set either way.
    if (uv.size() != mesh.vertices().size()) return;
    const auto& t = mesh.triangles();
    size_t i0 = static_cast<size_t>(t[3 * triangle]), i1 = static_cast<size_t>(t[3 * triangle + 1]),
           i2 = static_cast<size_t>(t[3 * triangle + 2]);
    // Barycentric coordinates in the mesh's own space (the object's pose is affine).
    Vector3 local = Vector3::Scale(Quaternion::Inverse(e.rotation) * (point - e.position),
                                   Vector3(e.scale.x != 0 ? 1 / e.scale.x : 0, e.scale.y != 0 ? 1 / e.scale.y : 0,
                                           e.scale.z != 0 ? 1 / e.scale.z : 0));
    const auto& v = mesh.vertices();
    Vector3 a = v[i0], b = v[i1], c = v[i2];
    Vector3 v0 = b - a, v1 = c - a, v2 = local - a;
    float d00 = Vector3::Dot(v0, v0), d01 = Vector3::Dot(v0, v1), d11 = Vector3::Dot(v1, v1);
    float d20 = Vector3::Dot(v2, v0), d21 = Vector3::Dot(v2, v1);
    // Equals the squared length of the cross product of the two edges, so it nears zero for a
    // triangle collapsed to a line or point. Such a triangle has no usable weights and the uv
    // stays zero.
    float denom = d00 * d11 - d01 * d01;
    if (std::fabs(denom) < 1e-20f) return;
    // With a = (0,0,0), b = (1,0,0), c = (0,1,0) and the point (0.25, 0.5, 0), denom is 1, wb is
    // 0.25, wc is 0.5 and wa is the remaining 0.25. The three weights sum to 1, so the uv blends
    // smoothly across the triangle.
    float wb = (d11 * d20 - d01 * d21) / denom;
    float wc = (d00 * d21 - d01 * d20) / denom;
    float wa = 1 - wb - wc;
    hit.textureCoord = uv[i0] * wa + uv[i1] * wb + uv[i2] * wc;
}

// Bullet's sweep of one collider, for the shapes SphereSweep leaves to it (meshes, cylinders):
// the nearest hit past the start.
struct SingleSweepCallback : btCollisionWorld::ConvexResultCallback {
    // Bullet uses m_closestHitFraction to cut off farther hits. An ignored hit therefore returns
    // it unchanged, and an accepted one lowers it, which leaves the nearest hit in the fields at
    // the end.
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        if (r.m_hitFraction <= 0) return m_closestHitFraction;  // started inside: not a hit
        // Bullet may report the normal in the struck object's own space. It is then turned by that
        // object's rotation, since the callers want world space.
        btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                         : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        found = true;
        fraction = r.m_hitFraction;
        point = r.m_hitPointLocal;
        normal = n.safeNormalize();
        // Hits on shapes without triangles come without shape info; -1 then tells FillHit to leave
        // out the uv.
        triangle = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        m_closestHitFraction = r.m_hitFraction;
        return r.m_hitFraction;
    }
    bool found = false;
    float fraction = 1;
    btVector3 point{0, 0, 0}, normal{0, 0, 0};
    int triangle = -1;
};

// Collects the distinct colliders that touch a probe object. A contact test may report several
// points for one pair, hence the search in `found` before adding.
struct OverlapCallback : btCollisionWorld::ContactResultCallback {
    OverlapCallback(PhysicsWorld::Impl& impl, QueryFilter filter, const btCollisionObject* probe)
        : impl(impl), filter(filter), probe(probe) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.Accept(EntryOfProxy(impl, proxy)); }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper* b, int, int) override {
        // Bullet can also report points where the shapes are still apart: a gap of 0.01 is dropped
        // here, a depth of -0.2 is kept.
        if (cp.getDistance() > kTouchTolerance) return 0;
        // The probe may be passed as either of the two objects, so the other one is picked by
        // comparing addresses.
        const btCollisionObject* other = a->getCollisionObject() == probe ? b->getCollisionObject() : a->getCollisionObject();
        auto* e = impl.EntryOf(other);
        if (e && std::find(found.begin(), found.end(), e) == found.end()) found.push_back(e);
        return 0;
    }
    PhysicsWorld::Impl& impl;
    QueryFilter filter;
    const btCollisionObject* probe;
    std::vector<ColliderEntry*> found;
};

// The sequence is the collider's instance id, so the order of results does not depend on how the
// broadphase tree happens to be laid out.
void SortBySequence(std::vector<ColliderEntry*>& v) {
    std::sort(v.begin(), v.end(), [](auto* a, auto* b) { return a->sequence < b->sequence; });
}

// The colliders the filter takes that touch the sphere, by exact distances to each candidate of
// the broadphase (cheaper than contact generation), unordered, into `touching`.
void SphereTouching(PhysicsWorld::Impl& im, const Vector3& center, float radius, const QueryFilter& filter,
                    std::vector<ColliderEntry*>& touching) {
    struct Broad : btBroadphaseAabbCallback {
        PhysicsWorld::Impl* impl = nullptr;
        const QueryFilter* filter = nullptr;
        std::vector<ColliderEntry*>* out = nullptr;
        Vector3 center;
        float radius = 0;
        // Returning true asks Bullet to go on with the next candidate, so rejected entries do not
        // end the search.
        bool process(const btBroadphaseProxy* proxy) override {
            auto* e = impl->EntryOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
            if (!e) return true;
            // The entry's bounding sphere first: the filter reads the collider and its object.
            const float reach = radius + e->boundRadius + 1e-4f;
            // Squared lengths spare a square root. With radius 1 and a bounding radius of 0.5 the
            // reach is about 1.5, so an entry whose centre is 2 away is dropped (4 > 2.25) before
            // its collider is read.
            if ((e->boundCenter - center).sqrMagnitude() > reach * reach) return true;
            if (filter->Accept(e) && SphereTouches(*e, center, radius)) out->push_back(e);
            return true;
        }
    } broad;
    broad.impl = &im;
    broad.filter = &filter;
    broad.out = &touching;
    broad.center = center;
    broad.radius = radius;
    // Cleared here so that callers can pass a scratch vector still filled by an earlier query.
    touching.clear();
    btVector3 extent(radius, radius, radius);
    im.broadphase.aabbTest(ToBt(center) - extent, ToBt(center) + extent, broad);
}

// What a callback throws is logged; the other receivers still hear.
template <class F>
void Guarded(const Behaviour* receiver, F&& f) {
    // Catching everything keeps one handler's exception from unwinding StepTriggers or EndPairsOf
    // half way, when the stored pairs are already changed but some events are still unsent.
    try {
        f();
    } catch (...) {
        Platform::Core::Debug::LogException(std::current_exception(), receiver);
    }
}

// True for a CharacterController or a collider with an attached Rigidbody. The answer decides
// which trigger pairs can form and which colliders CollectStaticTriangles leaves out.
bool IsMoving(const Collider& c) {
    return dynamic_cast<const CharacterController*>(&c) != nullptr || c.attachedRigidbody() != nullptr;
}

}  // namespace

// Read from the game object at each call and not cached, so a changed layer counts from the next
// query on without a sync. A collider without an object counts as layer 0.
int ColliderEntry::layer() const {
    auto* go = collider->gameObject();
    return go ? go->layer() : 0;
}

// Lists the active behaviours on the collider's object and on its Rigidbody's object. The list
// holds Refs because a handler may destroy a later receiver, so callers check each one again just
// before calling it.
void ReceiversOf(const Collider& collider, std::vector<Ref<Behaviour>>& out) {
    out.clear();
    auto add = [&](Platform::Core::GameObject* go) {
        if (!go || go->IsBeingDestroyed()) return;
        for (auto& c : go->components())
            if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && !b->IsDestroyed() && b->isActiveAndEnabled())
                out.emplace_back(b);
    };
    add(collider.gameObject());
    // When the body sits on the collider's own object, adding it again would send every behaviour
    // the event twice.
    if (auto* body = collider.attachedRigidbody(); body && body->gameObject() != collider.gameObject())
        add(body->gameObject());
}

// Gives a list of its own to callers such as EndPairsOf, which may run inside a handler while
// another list of receivers is still being walked.
std::vector<Ref<Behaviour>> ReceiversOf(const Collider& collider) {
    std::vector<Ref<Behaviour>> out;
    ReceiversOf(collider, out);
    return out;
}

// --- Impl ---

PhysicsWorld::Impl::Impl(Engine& engine) : engine(engine) {
    // No pair search as a collider moves: there is no pair to keep.
    broadphase.m_deferedcollide = true;
    // The character layers walk through water and are not held by the characters' hit volumes.
    for (int character : {Platform::Core::LayerMask::Character, Platform::Core::LayerMask::FlyingCharacter})
        for (int other : {Platform::Core::LayerMask::Water, Platform::Core::LayerMask::CharacterHit}) {
            // Both rows are set, as in IgnoreLayerCollision, so the answer is the same whichever
            // layer of the pair is looked up first.
            ignoreMatrix[character] |= 1u << other;
            ignoreMatrix[other] |= 1u << character;
        }
}

// Colliders can outlive the world, so their links back to it are cleared. Each object leaves the
// Bullet world before the entry holding it is freed, or the broadphase would keep a dangling
// pointer.
PhysicsWorld::Impl::~Impl() {
    for (auto& e : slots)
        if (e) {
            if (e->inWorld) world.removeCollisionObject(&e->object);
            e->collider->world_ = nullptr;
            e->collider->slot_ = -1;
        }
}

// The index alone is no proof: another object may carry the same number. Comparing the address
// with the entry's own object turns away foreign objects, and a probe's default index of -1 fails
// the range check.
ColliderEntry* PhysicsWorld::Impl::EntryOf(const btCollisionObject* object) const {
    if (!object) return nullptr;
    int slot = object->getUserIndex();
    if (slot < 0 || slot >= static_cast<int>(slots.size())) return nullptr;
    ColliderEntry* e = slots[static_cast<size_t>(slot)].get();
    return e && &e->object == object ? e : nullptr;
}

// Slots are reused, so the entry must also name this very collider; otherwise an old slot number
// could lead to another collider's entry.
ColliderEntry* PhysicsWorld::Impl::EntryOf(const Collider* collider) const {
    if (!collider || collider->slot_ < 0 || collider->slot_ >= static_cast<int>(slots.size())) return nullptr;
    ColliderEntry* e = slots[static_cast<size_t>(collider->slot_)].get();
    return e && e->collider == collider ? e : nullptr;
}

namespace {

// A transform's world position, rotation and scale in one walk up its parents, by the very steps
// of Transform::position(), rotation() and lossyScale() (so to the last bit the same).
void ReadWorldPose(const Platform::Core::Transform& t, Vector3& position, Quaternion& rotation, Vector3& scale) {
    // A fixed array avoids an allocation for each read. A hierarchy with more than 64 levels falls
    // back to the transform's own getters, which give the same pose.
    constexpr int kDeepest = 64;
    const Platform::Core::Transform* chain[kDeepest];
    int depth = 0;
    for (const auto* at = &t; at; at = at->parent()) {
        if (depth == kDeepest) {
            position = t.position();
            rotation = t.rotation();
            scale = t.lossyScale();
            return;
        }
        chain[depth++] = at;
    }
    position = t.localPosition();
    // The position is carried from the leaf up to the root: each parent scales it, rotates it,
    // then adds its own offset. A local (1,0,0) under an unrotated parent with scale 2 at (5,0,0)
    // becomes (7,0,0).
    for (int i = 1; i < depth; ++i)
        position = chain[i]->localRotation() * Vector3::Scale(chain[i]->localScale(), position) + chain[i]->localPosition();
    rotation = chain[depth - 1]->localRotation();
    scale = chain[depth - 1]->localScale();
    // Rotation runs from the root down to the leaf, as quaternion products depend on their order.
    // Scale is multiplied axis by axis, so the skew that rotated, unevenly scaled parents cause is
    // not represented.
    for (int i = depth - 2; i >= 0; --i) {
        rotation = rotation * chain[i]->localRotation();
        scale = Vector3::Scale(scale, chain[i]->localScale());
    }
}

}  // namespace

// Brings one entry's Bullet object up to date with its transform, shape and mesh. Depending on
// what changed, it does nothing, updates the bounding box in place, or rebuilds the shape and adds
// the object anew.
void PhysicsWorld::Impl::SyncEntry(ColliderEntry& e) {
    auto* t = e.collider->transform();
    if (!t) return;
    // Reading a world pose walks the hierarchy; most colliders stand still while a few things move.
    const bool meshStale = e.desc.kind == ColliderShape::Kind::Mesh && e.desc.mesh && e.desc.mesh->version() != e.meshVersion;
    if (e.inWorld && !e.shapeDirty && !meshStale && t->LatestChange() <= e.syncedAt) return;
    // Stamped with the global change count, so only a change counted after this one gets past the
    // early return above.
    e.syncedAt = Platform::Core::Transform::ChangeCount();
    Vector3 p, s;
    Quaternion r;
    ReadWorldPose(*t, p, r, s);
    if (!Finite(p) || !std::isfinite(r.x) || !std::isfinite(r.y) || !std::isfinite(r.z) || !std::isfinite(r.w)) {
        // Not a place: out of the broadphase until it has one again.
        if (e.inWorld) {
            world.removeCollisionObject(&e.object);
            // While inWorld is false neither early return of this method applies, so the pose is
            // read again at a later sync and the object comes back once it is finite.
            e.inWorld = false;
            gridDirty = true;
        }
        return;
    }
    bool meshChanged = e.desc.kind == ColliderShape::Kind::Mesh && e.desc.mesh && e.desc.mesh->version() != e.meshVersion;
    // The scale is built into the Bullet shape by BuildShape, so a new scale needs a new shape,
    // while a new position or rotation needs just a new world transform.
    bool rebuild = e.shapeDirty || meshChanged || !(s == e.scale);
    bool moved = rebuild || !(p == e.position) || !(r == e.rotation);
    // Reached when the transform was written to but ended with the same values, for example moved
    // away and back between two syncs.
    if (!moved && e.inWorld) return;
    // An entry that enters the world, or a non-mover that changes, makes the grid stale. One
    // caught moving while in the grid becomes a mover, so its later moves leave the grid valid.
    if (!e.inWorld) {
        gridDirty = true;
    } else if (!e.mover) {
        gridDirty = true;
        if (e.inGrid) e.mover = true;  // it moves: keep it out of the next grid
    }
    e.position = p;
    e.rotation = Quaternion::Normalize(r);
    e.scale = s;
    if (rebuild) {
        // The object is taken out first because assigning e.built frees the old shape. It is added
        // again below, which gives it a fresh proxy for the new shape.
        if (e.inWorld) {
            world.removeCollisionObject(&e.object);
            e.inWorld = false;
        }
        e.desc = e.collider->Shape();
        // Remembering the version is what lets Sync notice a mesh edited in place, which leaves no
        // trace in the transform.
        e.meshVersion = e.desc.mesh ? e.desc.mesh->version() : 0;
        e.built = BuildShape(e.desc, s);
        e.object.setCollisionShape(e.built.shape.get());
        e.shapeDirty = false;
    }
    // The shape's offset is turned by the rotation but not scaled here, since BuildShape was
    // already given the scale. An offset of (0,1,0) turned 90 degrees about z moves the shape by
    // (-1,0,0).
    btTransform tr(ToBt(e.rotation), ToBt(p + e.rotation * e.built.offset));
    e.object.setWorldTransform(tr);
    btVector3 lo, hi;
    e.built.shape->getAabb(tr, lo, hi);
    // This sphere encloses the whole bounding box, so the early rejections based on it can let too
    // much through but do not lose a hit. A box from (0,0,0) to (2,2,1) gives centre (1,1,0.5) and
    // radius 1.5.
    e.boundCenter = FromBt((lo + hi) * 0.5f);
    e.boundRadius = FromBt(hi - lo).magnitude() * 0.5f;
    if (!e.inWorld) {
        world.addCollisionObject(&e.object);
        e.inWorld = true;
        ++addedSinceRebuild;
    } else {
        world.updateSingleAabb(&e.object);
    }
}

void PhysicsWorld::Impl::Sync() {
    using Platform::Core::Transform;
    // The change count and the log end are read before any entry is synced, and these same values
    // are stored at the end as the point reached.
    auto changes = Transform::ChangeCount();
    const auto logEnd = Transform::TouchLogEnd();
    // Only a change of a transform with a collider on it or below it (the touch log) moves a
    // collider: other transforms' changes (a model's bones, the interface) need no read.
    const bool behind = touchCursor < Transform::TouchLogBegin();
    // If the log now begins after the cursor, some changes were dropped unread. Which colliders
    // they moved is unknown, so the branch below then goes through all slots.
    const bool moved = changes != syncedChanges && (logEnd != touchCursor || behind);
    // Walk down from each changed transform of this engine, each branch once however many of its
    // transforms changed (a frame's animated bones): the still stage is not looked at.
    if (anyDirty || behind) {
        // A full pass is cheaper than it looks: an entry that has not changed returns from
        // SyncEntry before its world pose is read.
        for (auto& e : slots)
            if (e) SyncEntry(*e);
        anyDirty = false;
    } else if (moved) {
        // One visit number serves the whole loop. SyncBelow stops at a transform already marked
        // with it, so a parent and child that both changed are not walked twice.
        const auto visit = Transform::NewVisit();
        for (auto i = touchCursor; i < logEnd; ++i)
            if (const Transform* t = Transform::TouchLogAt(i); t && t->gameObject() && t->gameObject()->engine() == &engine)
                SyncBelow(*t, visit);
    }
    // Editing a mesh raises its version without touching a transform, so neither the change count
    // nor the touch log shows it.
    for (auto* e : meshEntries)
        if (e->desc.mesh && e->desc.mesh->version() != e->meshVersion) SyncEntry(*e);
    touchCursor = logEnd;
    Transform::TouchLogRead(logEnd);
    syncedChanges = changes;
    // Leaves added one by one make a poor tree for long rays, so a stage built at once is rebuilt;
    // a collider or two spawned in a battle is not worth rebuilding the whole world for.
    if (addedSinceRebuild > 0 && addedSinceRebuild * 8 >= leavesAtRebuild) {
        // Rebuilds once the added leaves reach an eighth of those at the last rebuild: with 100
        // leaves then, 12 new ones are not enough (96 < 100), the 13th is (104 >= 100).
        broadphase.optimize();
        leavesAtRebuild = world.getNumCollisionObjects();
        addedSinceRebuild = 0;
    }
}

// Syncs the colliders on this transform and on those below it. The watch counts kept by Track and
// Untrack guide the descent, so a branch without colliders is not entered.
void PhysicsWorld::Impl::SyncBelow(const Platform::Core::Transform& t, unsigned long long visit) {
    if (!t.Visit(visit)) return;
    if (t.watchedHere() > 0)
        if (auto found = byTransform.find(&t); found != byTransform.end())
            for (auto* e : found->second) SyncEntry(*e);
    // A bone's children are mostly bones without colliders: stop once the watched ones were found.
    int below = t.watchCount() - t.watchedHere();
    // With a watchCount of 3 of which 1 is here, 2 remain to be found; a first child that holds
    // both ends the loop, however many siblings follow.
    for (int i = 0, n = t.childCount(); i < n && below > 0; ++i) {
        const auto* child = t.GetChild(i);
        if (const int watched = child->watchCount(); watched > 0) {
            below -= watched;
            SyncBelow(*child, visit);
        }
    }
}

// Files the entry under its transform so that SyncBelow can find it. The transform is remembered
// in e.watched, since Untrack must undo the count on the same one even if the collider no longer
// returns it.
void PhysicsWorld::Impl::Track(ColliderEntry& e) {
    e.watched = e.collider->transform();
    if (!e.watched) return;
    Platform::Core::Transform::Watch(e.watched, 1);
    byTransform[e.watched].push_back(&e);
    if (dynamic_cast<const MeshCollider*>(e.collider)) meshEntries.push_back(&e);
}

// Must run before the entry is freed, because byTransform and meshEntries hold plain pointers to
// it.
void PhysicsWorld::Impl::Untrack(ColliderEntry& e) {
    std::erase(meshEntries, &e);
    if (!e.watched) return;
    if (auto found = byTransform.find(e.watched); found != byTransform.end()) {
        std::erase(found->second, &e);
        // Dropping the empty list keeps the address of a transform that may soon be gone from
        // staying behind as a key.
        if (found->second.empty()) byTransform.erase(found);
    }
    // A transform already torn down (its object went without switching the collider off) is not read.
    if (e.collider->transform() == e.watched) Platform::Core::Transform::Watch(e.watched, -1);
    e.watched = nullptr;
}

// Reads the colliders of one object at once, without a walk through the log. It does nothing if
// the object has children.
void PhysicsWorld::Impl::SyncOne(ColliderEntry& e) {
    auto* t = e.collider->transform();
    auto* go = e.collider->gameObject();
    if (!t || !go || t->childCount() > 0) return;  // children may carry colliders: leave it to a full read
    for (auto& c : go->components())
        if (auto* other = dynamic_cast<Collider*>(c.get()))
            if (auto* entry = EntryOf(other)) SyncEntry(*entry);
    // With the count recorded, the next Sync skips its walk if nothing has changed since. The
    // touch cursor stays where it was, so those log entries are still walked after a further
    // change.
    syncedChanges = Platform::Core::Transform::ChangeCount();
}

// Moves an unrotated convex shape from `from` along delta and returns the first hit that blocks
// it. The hit's fraction is a share of delta: 0.25 of a move of length 2 means 0.5 travelled.
// Without a block the entry stays null.
SweepHit PhysicsWorld::Impl::SweepController(const btConvexShape& shape, const ColliderEntry* self, int layer,
                                             const Vector3& from, const Vector3& delta) {
    SweepHit out;
    float len = delta.magnitude();
    // So short a move has no dependable direction, and dividing by a length of zero would give a
    // direction of NaN.
    if (len < 1e-7f) return out;
    Vector3 dir = delta / len;
    struct Callback : btCollisionWorld::ConvexResultCallback {
        Impl* impl;
        const ColliderEntry* self;
        int layer;
        btVector3 dir;
        SweepHit hit;
        // Asked before the costly shape test, so colliders that do not block this controller are
        // not swept at all.
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            auto* e = EntryOfProxy(*impl, proxy);
            return impl->Blocks(self, layer, e);
        }
        btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
            btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                             : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
            n.safeNormalize();
            // A surface the move leaves (or slides along) does not stop it.
            if (n.dot(dir) >= -1e-4f) return m_closestHitFraction;
            m_closestHitFraction = r.m_hitFraction;
            hit = {impl->EntryOf(r.m_hitCollisionObject), r.m_hitFraction, FromBt(r.m_hitPointLocal), FromBt(n)};
            return r.m_hitFraction;
        }
    } cb;
    cb.impl = this;
    cb.self = self;
    cb.layer = layer;
    cb.dir = ToBt(dir);
    btTransform a(btQuaternion::getIdentity(), ToBt(from)), b(btQuaternion::getIdentity(), ToBt(from + delta));
    world.convexSweepTest(&shape, a, b, cb, 0);
    if (cb.hit.entry) out = cb.hit;
    return out;
}

// Pushes the shape out of whatever blocks it, the deepest contact first, in at most four rounds,
// since leaving one collider may press it into another. It moves `center` itself and returns the
// sum of the pushes.
Vector3 PhysicsWorld::Impl::Depenetrate(const btConvexShape& shape, const ColliderEntry* self, int layer,
                                        Vector3& center) {
    Vector3 total;
    btCollisionObject probe;
    probe.setCollisionShape(const_cast<btConvexShape*>(&shape));
    for (int iteration = 0; iteration < 4; ++iteration) {
        probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(center)));
        struct Callback : btCollisionWorld::ContactResultCallback {
            Impl* impl;
            const ColliderEntry* self;
            int layer;
            const btCollisionObject* probe;
            // Bullet gives an overlap as a negative distance, so deeper means smaller. Starting at
            // 0 means a gap cannot count as the deepest contact.
            float depth = 0;
            btVector3 push{0, 0, 0};
            bool needsCollision(btBroadphaseProxy* proxy) const override {
                auto* e = EntryOfProxy(*impl, proxy);
                return impl->Blocks(self, layer, e);
            }
            btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int,
                                     const btCollisionObjectWrapper*, int, int) override {
                float d = cp.getDistance();
                // Overlaps under 1e-4 are left alone, as is any contact shallower than the deepest
                // so far: of -0.02 and -0.05, the latter decides the push.
                if (d >= -1e-4f || d >= depth) return 0;
                depth = d;
                // The normal points from the second object to the first.
                push = a->getCollisionObject() == probe ? cp.m_normalWorldOnB : -cp.m_normalWorldOnB;
                return 0;
            }
        } cb;
        cb.impl = this;
        cb.self = self;
        cb.layer = layer;
        cb.probe = &probe;
        world.contactTest(&probe, cb);
        if (cb.depth >= 0) break;
        // A depth of -0.05 gives a step of 0.0501 along the normal. The small extra leaves a gap,
        // so rounding does not bring the same contact back in the next round.
        Vector3 step = FromBt(cb.push) * (-cb.depth + 1e-4f);
        center += step;
        total += step;
    }
    return total;
}

// Ends all pairs of one collider and tells both sides. The pairs are removed before the first
// handler runs, because a handler may itself step the triggers or end pairs.
void PhysicsWorld::Impl::EndPairsOf(long long id) {
    std::vector<TriggerPair> ended;
    for (auto it = pairs.begin(); it != pairs.end();) {
        if (it->first.first == id || it->first.second == id) {
            ended.push_back(it->second);
            // Erasing in place keeps the remaining pairs sorted by key, which the merge in
            // StepTriggers relies on.
            it = pairs.erase(it);
        } else {
            ++it;
        }
    }
    // During shutdown the pairs are still removed, but no handler is called.
    if (engine.IsShuttingDown()) return;
    for (auto& p : ended) {
        Collider* a = p.a.get();
        Collider* b = p.b.get();
        if (!a || !b) continue;
        for (auto& r : ReceiversOf(*a))
            if (auto* rb = r.get(); rb && rb->isActiveAndEnabled()) Guarded(rb, [&] { rb->OnTriggerExit(b); });
        // A handler just called may have destroyed either collider, so both are checked again
        // before the second side hears.
        if (!p.a.get() || !p.b.get()) continue;
        for (auto& r : ReceiversOf(*b))
            if (auto* rb = r.get(); rb && rb->isActiveAndEnabled()) Guarded(rb, [&] { rb->OnTriggerExit(a); });
    }
}

// Tests one entry exactly: a cheap rejection first, then the equations of a simple shape or the
// triangles of a mesh. `hit` is written only when this returns true.
bool PhysicsWorld::Impl::RayEntry(ColliderEntry& e, const Vector3& origin, const Vector3& direction, float maxDistance,
                                  RayHit& hit) {
    if (!e.inWorld) return false;
    if (!RayMayHit(e, origin, direction, maxDistance)) return false;
    if (e.desc.kind != ColliderShape::Kind::Mesh) {
        // Primitives exactly, by their equations.
        float t;
        Vector3 n;
        // Taken from the Bullet object and not from e.position, as it already includes the shape's
        // rotated offset.
        Vector3 center = FromBt(e.object.getWorldTransform().getOrigin());
        if (!RayPrimitive(e.desc, e.scale, center, e.rotation, origin, direction, maxDistance, t, n)) return false;
        hit = {&e, t, n, -1};
        return true;
    }
    float t;
    Vector3 n;
    int triangle;
    if (!RayMesh(e, origin, direction, maxDistance, t, n, triangle)) return false;
    hit = {&e, t, n, triangle};
    return true;
}

// --- PhysicsWorld ---

PhysicsWorld::PhysicsWorld(Engine& engine) : impl_(std::make_unique<Impl>(engine)) {
    // The hook captures `this`, so it has to be removed before the world is destroyed; the
    // shutdown hook in Of does that.
    impl_->fixedHook = engine.AddFixedStepHook([this] { StepTriggers(); });
}

PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld& PhysicsWorld::Current() { return Of(Engine::Require()); }

// Finds the engine's world or creates it on first use. The engine must outlive the world, which
// the shutdown hook below ensures by destroying it.
PhysicsWorld& PhysicsWorld::Of(Engine& engine) {
    auto& all = AllWorlds();
    auto it = all.byEngine.find(&engine);
    if (it != all.byEngine.end()) return *it->second;
    // Its shutdown hooks have run or are running: a world made now would outlive the engine.
    if (engine.IsShuttingDown()) throw std::logic_error("PhysicsWorld: the engine is shutting down");
    auto world = std::make_unique<PhysicsWorld>(engine);
    auto* raw = world.get();
    all.byEngine.emplace(&engine, std::move(world));
    engine.AddShutdownHook([e = &engine] {
        auto& worlds = AllWorlds();
        auto found = worlds.byEngine.find(e);
        if (found == worlds.byEngine.end()) return;
        // The world is taken out of the map first and destroyed when the lambda returns. Code that
        // asks for this engine's world during that destruction thus cannot get one that is half
        // gone.
        auto dying = std::move(found->second);
        worlds.byEngine.erase(found);
        e->RemoveFixedStepHook(dying->impl_->fixedHook);
    });
    return *raw;
}

// Gives the collider an entry in a free slot, or in a new one at the end: with 8 slots of which 3
// is free it takes 3, with none free it takes 8. The collider must not be registered already, as
// this is not checked.
void PhysicsWorld::Register(Collider* collider) {
    auto& im = *impl_;
    int slot;
    if (!im.freeSlots.empty()) {
        slot = im.freeSlots.back();
        im.freeSlots.pop_back();
    } else {
        slot = static_cast<int>(im.slots.size());
        im.slots.emplace_back();
    }
    auto e = std::make_unique<ColliderEntry>();
    e->collider = collider;
    e->sequence = collider->GetInstanceID();
    e->isController = dynamic_cast<CharacterController*>(collider) != nullptr;
    e->mover = IsMoving(*collider);
    // Must equal the entry's place in `slots`: EntryOf finds the entry by it, and StepTriggers
    // uses it to index movingScratch.
    e->object.setUserIndex(slot);
    collider->world_ = this;
    collider->slot_ = slot;
    im.SyncEntry(*e);
    im.Track(*e);
    im.slots[static_cast<size_t>(slot)] = std::move(e);
}

void PhysicsWorld::Unregister(Collider* collider) {
    auto& im = *impl_;
    // Looked up before the links are cleared, since EntryOf needs the collider's slot number.
    ColliderEntry* e = im.EntryOf(collider);
    collider->world_ = nullptr;
    int slot = collider->slot_;
    collider->slot_ = -1;
    if (!e) return;
    im.Untrack(*e);
    if (e->inWorld) im.world.removeCollisionObject(&e->object);
    e->inWorld = false;
    im.gridDirty = true;
    // `owned` keeps the entry alive until the end, as its sequence is still needed. The slot
    // itself is empty and free by the time EndPairsOf calls handlers, which may register new
    // colliders.
    auto owned = std::move(im.slots[static_cast<size_t>(slot)]);
    im.freeSlots.push_back(slot);
    // A collider only switched off keeps its pairs until the next step, which ends those it is not
    // back in by then: switching it off and on within a frame (a teleport) changes nothing.
    auto* go = collider->gameObject();
    if (collider->IsDestroyRequested() || !go || go->IsBeingDestroyed()) im.EndPairsOf(owned->sequence);
}

void PhysicsWorld::EndPairsOf(Collider* collider) { impl_->EndPairsOf(collider->GetInstanceID()); }

// Just marks the entry; the rebuild waits for the next sync, so several changes in a row cost one
// rebuild. anyDirty is needed because a shape change does not show in the transform's change
// count.
void PhysicsWorld::ShapeChanged(Collider* collider) {
    if (auto* e = impl_->EntryOf(collider)) {
        e->shapeDirty = true;
        impl_->anyDirty = true;
    }
}

// Slots less free slots: 10 with 3 free gives 7. Colliders kept out of the broadphase for lack of
// a finite pose are counted too.
int PhysicsWorld::colliderCount() const {
    return static_cast<int>(impl_->slots.size() - impl_->freeSlots.size());
}

// Setting anyDirty makes Sync go through every slot instead of following the touch log.
void PhysicsWorld::SyncTransforms() {
    impl_->anyDirty = true;
    impl_->Sync();
}

bool PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit* hit, float maxDistance,
                           int layerMask, QueryTriggerInteraction triggers) {
    auto& im = *impl_;
    float dist = Limit(maxDistance);
    Vector3 dir = direction.normalized();
    // The direction is normalised so that distances come out in world units. A zero direction
    // leaves no ray to follow, and the caller's hit is not touched.
    if (dist <= 0 || dir == Vector3::zero() || !Finite(origin)) return false;
    im.Sync();
    QueryFilter filter{&im, layerMask, im.HitsTriggers(triggers)};
    // Reused to spare an allocation for each ray; its contents hold only until the next ray query
    // on this world.
    auto& hits = im.rayScratch;
    im.CastRay(origin, dir, dist, true, [&](const ColliderEntry* e) { return filter.Accept(e); }, hits);
    if (hits.empty()) return false;
    // A caller that just wants a yes or no passes null and saves the uv calculation.
    if (hit) {
        auto& r = hits.front();
        FillHit(*hit, *r.entry, origin + dir * r.distance, r.normal, r.distance, r.triangle);
    }
    return true;
}

// Asks one collider directly, past the broadphase, so neither the layer mask nor the trigger
// setting applies. Returns false with `hit` untouched if the collider is not registered in this
// world.
bool PhysicsWorld::RaycastAgainst(const Collider* collider, const Vector3& origin, const Vector3& direction,
                                  RaycastHit& hit, float maxDistance) {
    auto& im = *impl_;
    float dist = Limit(maxDistance);
    Vector3 dir = direction.normalized();
    if (dist <= 0 || dir == Vector3::zero() || !Finite(origin)) return false;
    im.Sync();
    ColliderEntry* e = im.EntryOf(collider);
    Impl::RayHit r;
    if (!e || !im.RayEntry(*e, origin, dir, dist, r)) return false;
    FillHit(hit, *e, origin + dir * r.distance, r.normal, r.distance, r.triangle);
    return true;
}

int PhysicsWorld::RaycastNonAlloc(const Vector3& origin, const Vector3& direction, std::span<RaycastHit> results,
                                  float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    auto& im = *impl_;
    // Cleared before the input check, so a refused query does not report the drops of the one
    // before.
    im.lastDropped = 0;
    float dist = Limit(maxDistance);
    Vector3 dir = direction.normalized();
    if (dist <= 0 || dir == Vector3::zero() || !Finite(origin)) return 0;
    im.Sync();
    QueryFilter filter{&im, layerMask, im.HitsTriggers(triggers)};
    auto& hits = im.rayScratch;
    im.CastRay(origin, dir, dist, false, [&](const ColliderEntry* e) { return filter.Accept(e); }, hits);
    // The order is by instance id, not by distance: the first result need not be the nearest, and
    // a full buffer may lack the nearest.
    std::sort(hits.begin(), hits.end(), [](const auto& a, const auto& b) { return a.entry->sequence < b.entry->sequence; });
    size_t n = std::min(results.size(), hits.size());
    for (size_t i = 0; i < n; ++i) {
        auto& r = hits[i];
        FillHit(results[i], *r.entry, origin + dir * r.distance, r.normal, r.distance, r.triangle);
    }
    // With 5 hits and room for 3, the three lowest ids are returned, lastDropped is 2 and the
    // running total grows by 2.
    im.lastDropped = static_cast<int>(hits.size() - n);
    im.totalDropped += im.lastDropped;
    return static_cast<int>(n);
}

namespace {

// Every collider the filter takes that the sphere meets past its start, each at its nearest hit,
// in no order; or only the nearest (the lower instance id on a tie). The simple shapes are swept
// by their equations, the others by Bullet one collider at a time.
void CastSphere(PhysicsWorld::Impl& im, const Vector3& origin, float radius, const Vector3& dir, float dist,
                const QueryFilter& filter, bool nearestOnly, std::vector<PhysicsWorld::Impl::CastHit>& out) {
    out.clear();
    // A radius of 0 becomes 1e-4, so the sphere handed to the sweeps below has some volume.
    float r = std::max(radius, 1e-4f);
    struct Broad : btBroadphaseRayCallback {
        PhysicsWorld::Impl* impl = nullptr;
        const QueryFilter* filter = nullptr;
        std::vector<ColliderEntry*>* found = nullptr;
        bool process(const btBroadphaseProxy* proxy) override {
            auto* e = impl->EntryOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
            if (filter->Accept(e)) found->push_back(e);
            return true;
        }
    } broad;
    broad.impl = &im;
    broad.filter = &filter;
    broad.found = &im.castCandidates;
    im.castCandidates.clear();
    // Bullet's box test along a ray wants the inverse direction and its signs. A direction of -0.5
    // gives -2 with sign 1; an axis of 0 gets a huge number in place of a division by zero.
    for (int i = 0; i < 3; ++i) {
        float v = i == 0 ? dir.x : (i == 1 ? dir.y : dir.z);
        broad.m_rayDirectionInverse[i] = v == 0 ? btScalar(BT_LARGE_FLOAT) : 1 / v;
        broad.m_signs[i] = broad.m_rayDirectionInverse[i] < 0;
    }
    broad.m_lambda_max = dist;
    btVector3 from = ToBt(origin), to = ToBt(origin + dir * dist);
    // Each box is grown by the radius on all sides, so that a thin ray through the tree finds
    // everything the thick sweep could meet.
    im.broadphase.rayTest(from, to, broad, btVector3(-r, -r, -r), btVector3(r, r, r));

    btSphereShape sphere(r);
    btTransform fromPose(btQuaternion::getIdentity(), from), toPose(btQuaternion::getIdentity(), to);
    // Shrinks to the nearest hit so far in a nearest-only cast, so later candidates are searched
    // over a shorter way. Otherwise it stays at the full distance.
    float limit = dist;
    for (auto* e : im.castCandidates) {
        if (!e->inWorld) continue;
        PhysicsWorld::Impl::CastHit hit;
        if (SphereSweep::Handles(e->desc.kind)) {
            // The entry's bounding sphere grown by the radius first.
            Vector3 m = origin - e->boundCenter;
            float reach = e->boundRadius + r;
            // Treats the sweep as a ray against the grown sphere. For a centre 10 ahead and a
            // reach of 2, b is -10, c is 96 and the entry distance 10 - 2 = 8, so a limit of 5
            // skips it. Testing b * b < c first keeps the root from being taken of a negative
            // number.
            float b = Vector3::Dot(m, dir), c = m.sqrMagnitude() - reach * reach;
            if (c > 0 && (b > 0 || b * b < c || -b - std::sqrt(b * b - c) > limit)) continue;
            SphereSweep::Hit h;
            Vector3 center = FromBt(e->object.getWorldTransform().getOrigin());
            if (!SphereSweep::Cast(e->desc, e->scale, center, e->rotation, origin, r, dir, limit, h)) continue;
            hit = {e, h.distance, h.point, h.normal, -1};
        } else {
            SingleSweepCallback cb;
            // Bullet measures along the full sweep, so the limit is turned into a fraction: 5 of
            // 20 is 0.25. A hit at fraction 0.2 then becomes distance 4 below.
            cb.m_closestHitFraction = limit / dist;
            btCollisionWorld::objectQuerySingle(&sphere, fromPose, toPose, &e->object, e->object.getCollisionShape(),
                                                e->object.getWorldTransform(), cb, 0);
            if (!cb.found) continue;
            hit = {e, dist * cb.fraction, FromBt(cb.point), FromBt(cb.normal), cb.triangle};
        }
        if (!nearestOnly) {
            out.push_back(hit);
        } else if (out.empty() || hit.distance < out[0].distance ||
                   (hit.distance == out[0].distance && e->sequence < out[0].entry->sequence)) {
            out.assign(1, hit);
            limit = hit.distance;
        }
    }
}

}  // namespace

bool PhysicsWorld::SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit* hit,
                              float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    auto& im = *impl_;
    float dist = Limit(maxDistance);
    Vector3 dir = direction.normalized();
    // Written as !(radius >= 0) so that a NaN radius is refused along with negative ones.
    if (dist <= 0 || dir == Vector3::zero() || !Finite(origin) || !(radius >= 0)) return false;
    im.Sync();
    auto& hits = im.castHits;
    // CastSphere reports what is met past the start, so a collider the sphere already overlaps at
    // the start is not reported as such here, unlike in SphereCastNonAlloc.
    CastSphere(im, origin, radius, dir, dist, {&im, layerMask, im.HitsTriggers(triggers)}, true, hits);
    if (hits.empty()) return false;
    if (hit) {
        auto& r = hits.front();
        FillHit(*hit, *r.entry, r.point, r.normal, r.distance, r.triangle);
    }
    return true;
}

int PhysicsWorld::SphereCastNonAlloc(const Vector3& origin, float radius, const Vector3& direction,
                                     std::span<RaycastHit> results, float maxDistance, int layerMask,
                                     QueryTriggerInteraction triggers) {
    auto& im = *impl_;
    im.lastDropped = 0;
    float dist = Limit(maxDistance);
    Vector3 dir = direction.normalized();
    if (dist <= 0 || dir == Vector3::zero() || !Finite(origin) || !(radius >= 0)) return 0;
    im.Sync();
    QueryFilter filter{&im, layerMask, im.HitsTriggers(triggers)};
    auto& hits = im.castHits;
    CastSphere(im, origin, radius, dir, dist, filter, false, hits);
    // What the sphere starts in is hit at distance 0, at the zero point, facing back along the cast.
    SphereTouching(im, origin, radius, filter, im.touchScratch);
    for (auto* e : im.touchScratch) {
        // A collider can be both touched at the start and met by the sweep. The start hit replaces
        // the other, so each collider appears once.
        auto known = std::find_if(hits.begin(), hits.end(), [e](const auto& r) { return r.entry == e; });
        Impl::CastHit start{e, 0, Vector3::zero(), -dir, -1};
        if (known == hits.end()) hits.push_back(start);
        else *known = start;
    }
    std::sort(hits.begin(), hits.end(), [](const auto& a, const auto& b) { return a.entry->sequence < b.entry->sequence; });
    size_t n = std::min(results.size(), hits.size());
    for (size_t i = 0; i < n; ++i) {
        auto& r = hits[i];
        FillHit(results[i], *r.entry, r.point, r.normal, r.distance, r.triangle);
    }
    im.lastDropped = static_cast<int>(hits.size() - n);
    im.totalDropped += im.lastDropped;
    return static_cast<int>(n);
}

namespace {

// Tests a placed shape against the world by Bullet's contact generation. The probe is a temporary
// that is not added to the world, so it cannot appear in another query.
int Overlap(PhysicsWorld::Impl& im, btCollisionShape& shape, const btTransform& pose, std::span<Collider*> results,
            int layerMask, bool triggers) {
    im.lastDropped = 0;
    im.Sync();
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(pose);
    OverlapCallback cb(im, {&im, layerMask, triggers}, &probe);
    im.world.contactTest(&probe, cb);
    SortBySequence(cb.found);
    size_t n = std::min(results.size(), cb.found.size());
    for (size_t i = 0; i < n; ++i) results[i] = cb.found[i]->collider;
    im.lastDropped = static_cast<int>(cb.found.size() - n);
    im.totalDropped += im.lastDropped;
    return static_cast<int>(n);
}

}  // namespace

int PhysicsWorld::OverlapSphereNonAlloc(const Vector3& position, float radius, std::span<Collider*> results,
                                        int layerMask, QueryTriggerInteraction triggers) {
    auto& im = *impl_;
    im.lastDropped = 0;
    // An infinite radius passes the sign check but would give the broadphase an infinite box, so
    // it is refused separately.
    if (!Finite(position) || !(radius >= 0) || !std::isfinite(radius)) return 0;
    im.Sync();
    auto& touching = im.touchScratch;
    SphereTouching(im, position, radius, {&im, layerMask, im.HitsTriggers(triggers)}, touching);
    SortBySequence(touching);
    size_t n = std::min(results.size(), touching.size());
    for (size_t i = 0; i < n; ++i) results[i] = touching[i]->collider;
    im.lastDropped = static_cast<int>(touching.size() - n);
    im.totalDropped += im.lastDropped;
    return static_cast<int>(n);
}

int PhysicsWorld::OverlapBoxNonAlloc(const Vector3& center, const Vector3& halfExtents, std::span<Collider*> results,
                                     const Quaternion& orientation, int layerMask, QueryTriggerInteraction triggers) {
    auto& im = *impl_;
    // Negative half extents count by their size: (-1, 2, 3) tests the same box as (1, 2, 3).
    Vector3 half{std::fabs(halfExtents.x), std::fabs(halfExtents.y), std::fabs(halfExtents.z)};
    if (!Finite(center) || !Finite(half)) {
        // Overlap, which otherwise resets the count, is not reached on this path.
        im.lastDropped = 0;
        return 0;
    }
    btBoxShape box(ToBt(half));
    box.setMargin(0);
    return Overlap(im, box, btTransform(ToBt(Quaternion::Normalize(orientation)), ToBt(center)), results, layerMask,
                   im.HitsTriggers(triggers));
}

// Tests two colliders as if they stood at the given poses. It builds temporary shapes from their
// current shape and scale, so neither has to be registered, no sync is needed and the world is
// left unchanged.
bool PhysicsWorld::ComputePenetration(const Collider* colliderA, const Vector3& positionA, const Quaternion& rotationA,
                                      const Collider* colliderB, const Vector3& positionB, const Quaternion& rotationB,
                                      Vector3& direction, float& distance) {
    direction = Vector3::zero();
    distance = 0;
    if (!colliderA || !colliderB || !colliderA->transform() || !colliderB->transform()) return false;
    auto& im = *impl_;
    auto place = [](const Collider* c, const Vector3& p, const Quaternion& r, BuiltShape& built, btCollisionObject& o) {
        Vector3 s = c->transform()->lossyScale();
        built = BuildShape(c->Shape(), s);
        o.setCollisionShape(built.shape.get());
        Quaternion q = Quaternion::Normalize(r);
        o.setWorldTransform(btTransform(ToBt(q), ToBt(p + q * built.offset)));
    };
    // Declared before the collision objects, which only point to the shapes, so the shapes are
    // destroyed after them.
    BuiltShape builtA, builtB;
    btCollisionObject a, b;
    place(colliderA, positionA, rotationA, builtA, a);
    place(colliderB, positionB, rotationB, builtB, b);
    struct Callback : btCollisionWorld::ContactResultCallback {
        const btCollisionObject* a;
        float depth = 0;
        btVector3 dir{0, 0, 0};
        btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                                 const btCollisionObjectWrapper*, int, int) override {
            float d = cp.getDistance();
            // Keeps the deepest contact. As depth starts at 0, shapes that merely touch or are
            // apart leave it there and the method returns false.
            if (d < depth) {
                depth = d;
                dir = w0->getCollisionObject() == a ? cp.m_normalWorldOnB : -cp.m_normalWorldOnB;
            }
            return 0;
        }
    } cb;
    cb.a = &a;
    im.world.contactPairTest(&a, &b, cb);
    if (cb.depth >= 0) return false;
    // The direction points from B towards A: moving A along it by the distance undoes that deepest
    // contact. A depth of -0.3 gives a distance of 0.3.
    direction = FromBt(cb.dir.safeNormalize());
    distance = -cb.depth;
    return true;
}

// Belongs to the latest query that fills a list of results; Raycast, RaycastAgainst and SphereCast
// leave it as it was.
int PhysicsWorld::lastDroppedResults() const { return impl_->lastDropped; }
long long PhysicsWorld::totalDroppedResults() const { return impl_->totalDropped; }

void PhysicsWorld::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    // Layers outside 0 to 31 are passed over in silence: a shift by 32 or more is undefined for a
    // 32-bit value.
    if (layer1 < 0 || layer1 > 31 || layer2 < 0 || layer2 > 31) return;
    auto& m = impl_->ignoreMatrix;
    if (ignore) {
        // For layers 4 and 9 this sets bit 9 in row 4 and bit 4 in row 9. Queries go by their own
        // layer mask and ignore this table, but a trigger pair already held ends at the next step.
        m[layer1] |= 1u << layer2;
        m[layer2] |= 1u << layer1;
    } else {
        m[layer1] &= ~(1u << layer2);
        m[layer2] &= ~(1u << layer1);
    }
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layer1, int layer2) const {
    if (layer1 < 0 || layer1 > 31 || layer2 < 0 || layer2 > 31) return false;
    return !impl_->Collides(layer1, layer2);
}

bool PhysicsWorld::queriesHitTriggers() const { return impl_->hitTriggers; }
void PhysicsWorld::SetQueriesHitTriggers(bool value) { impl_->hitTriggers = value; }

// Adds the triangles of colliders that are neither triggers nor movers. The output vectors are not
// cleared here, and poses are read straight from the transforms, without a sync.
void PhysicsWorld::CollectStaticTriangles(int layerMask, std::vector<Vector3>& vertices, std::vector<int>& indices) const {
    for (auto& e : impl_->slots) {
        if (!e || !e->inWorld || !e->collider->transform()) continue;
        const Collider& c = *e->collider;
        if (c.isTrigger() || IsMoving(c)) continue;
        if (!(static_cast<unsigned>(layerMask) >> (e->layer() & 31) & 1u)) continue;
        auto* t = c.transform();
        TessellateShape(c.Shape(), t->lossyScale(), t->position(), t->rotation(), vertices, indices);
    }
}

void PhysicsWorld::StepTriggers() {
    auto& im = *impl_;
    im.Sync();
    using Key = Impl::PairKey;
    auto& now = im.pairsNow;
    now.clear();
    // Whether a collider moves climbs its hierarchy for a Rigidbody: once a step for each.
    im.movingScratch.assign(im.slots.size(), -1);
    // Remembers the answer by slot for this step: -1 is not yet known, 0 stands still, 1 moves.
    auto moving = [&im](const ColliderEntry& e) {
        auto& known = im.movingScratch[static_cast<size_t>(e.object.getUserIndex())];
        if (known < 0) known = IsMoving(*e.collider) ? 1 : 0;
        return known == 1;
    };
    for (auto& slot : im.slots) {
        if (!slot || !slot->collider->isTrigger() || !slot->inWorld) continue;
        ColliderEntry* trigger = slot.get();
        struct Callback : btCollisionWorld::ContactResultCallback {
            Impl* impl;
            ColliderEntry* trigger;
            bool triggerMoves = false;
            decltype(moving)* moves = nullptr;
            std::vector<ColliderEntry*>* found = nullptr;
            bool needsCollision(btBroadphaseProxy* proxy) const override {
                auto* e = EntryOfProxy(*impl, proxy);
                if (!e || e == trigger || !impl->Collides(trigger->layer(), e->layer())) return false;
                // A pair needs something that moves: a Rigidbody or a controller on either side.
                return triggerMoves || (*moves)(*e);
            }
            btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int,
                                     const btCollisionObjectWrapper* b, int, int) override {
                if (cp.getDistance() > kTouchTolerance) return 0;
                auto* other = impl->EntryOf(a->getCollisionObject() == &trigger->object ? b->getCollisionObject()
                                                                                          : a->getCollisionObject());
                if (other && std::find(found->begin(), found->end(), other) == found->end()) found->push_back(other);
                return 0;
            }
        } cb;
        im.triggerFound.clear();
        cb.impl = &im;
        cb.trigger = trigger;
        cb.moves = &moving;
        cb.found = &im.triggerFound;
        cb.triggerMoves = moving(*trigger);
        im.world.contactTest(&trigger->object, cb);
        for (auto* other : im.triggerFound) {
            // The lower id goes first, so triggers 12 and 7 give the key {7, 12} whichever of them
            // found the other, and the pass below can drop the duplicate.
            ColliderEntry* first = trigger->sequence < other->sequence ? trigger : other;
            ColliderEntry* second = first == trigger ? other : trigger;
            now.emplace_back(Key{first->sequence, second->sequence}, Impl::TriggerPair{first->collider, second->collider});
        }
    }
    // By key, a pair found from both of its triggers once (the first find kept).
    std::stable_sort(now.begin(), now.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    now.erase(std::unique(now.begin(), now.end(), [](const auto& a, const auto& b) { return a.first == b.first; }), now.end());
    // Exits first, then enters, then stays, each in key order. The list is borrowed for this step:
    // a receiver may step the triggers again.
    auto events = std::move(im.triggerEvents);
    events.clear();
    // Walks both sorted lists side by side. If the last step had pairs A and B and this one has B
    // and C, A gets an exit here; the loop after it gives C an enter and then B a stay.
    for (std::size_t i = 0, j = 0; i < im.pairs.size(); ++i) {
        while (j < now.size() && now[j].first < im.pairs[i].first) ++j;
        if (j == now.size() || now[j].first != im.pairs[i].first) events.push_back({0, im.pairs[i].second});
    }
    // One pass for enters (1), then one for stays (2), so that every enter is sent before the
    // first stay.
    for (int kind : {1, 2})
        for (std::size_t j = 0, i = 0; j < now.size(); ++j) {
            while (i < im.pairs.size() && im.pairs[i].first < now[j].first) ++i;
            const bool held = i < im.pairs.size() && im.pairs[i].first == now[j].first;
            if ((held ? 2 : 1) == kind) events.push_back({kind, now[j].second});
        }
    // Stored before any handler runs, so a handler that steps the triggers again or destroys a
    // collider works on this step's pairs, not on the old ones.
    std::swap(im.pairs, now);
    now.clear();
    auto receivers = std::move(im.triggerReceivers);
    for (auto& ev : events) {
        // An earlier event of this step may have destroyed either collider, in which case the pair
        // is skipped.
        Collider* a = ev.pair.a.get();
        Collider* b = ev.pair.b.get();
        if (!a || !b) continue;
        auto send = [&](Collider* self, Collider* other) {
            ReceiversOf(*self, receivers);
            for (auto& r : receivers) {
                Behaviour* rb = r.get();
                // Checked at the moment of the call, because a receiver earlier in the list may
                // have destroyed or disabled this one.
                if (!rb || !rb->isActiveAndEnabled()) continue;
                Guarded(rb, [&] {
                    if (ev.kind == 0) rb->OnTriggerExit(other);
                    else if (ev.kind == 1) rb->OnTriggerEnter(other);
                    else rb->OnTriggerStay(other);
                });
            }
        };
        send(a, b);
        if (!ev.pair.b.get() || !ev.pair.a.get()) continue;
        send(b, a);
    }
    events.clear();
    // A nested step may have left a buffer of its own here; the larger of the two is kept, which
    // saves allocations in later steps.
    if (events.capacity() > im.triggerEvents.capacity()) im.triggerEvents = std::move(events);
    receivers.clear();
    if (receivers.capacity() > im.triggerReceivers.capacity()) im.triggerReceivers = std::move(receivers);
}

}  // namespace Platform::Physics
