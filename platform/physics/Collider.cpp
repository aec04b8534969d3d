/*
 * Ties a collider's lifetime to the collision world: enabling registers it, disabling or
 * destruction takes it out, and world_ tells which state it is in. Queries that need the world's
 * entry sync it first, while ClosestPoint works from the transform alone.
 */
#include "platform/physics/Collider.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PhysicsWorldImpl.h"
#include "platform/physics/Rigidbody.h"

namespace Platform::Physics {

Collider::~Collider() {
    // Covers a collider destroyed while still registered, which would leave the world with a
    // dangling pointer.
    if (world_) world_->Unregister(this);
}

void Collider::OnEnable() {
    // Already registered: a second enable must not add another entry.
    if (world_) return;
    auto* engine = Platform::Core::Engine::Current();
    if (!engine || engine->IsShuttingDown()) return;
    PhysicsWorld::Of(*engine).Register(this);
}

void Collider::OnDisable() {
    if (world_) world_->Unregister(this);
}

void Collider::OnDestroy() {
    // Switched off earlier, it may still be in pairs the next step would end: end them while it
    // can be named.
    auto* engine = Platform::Core::Engine::Current();
    if (engine && !engine->IsShuttingDown()) PhysicsWorld::Of(*engine).EndPairsOf(this);
}

void Collider::ShapeChanged() {
    if (world_) world_->ShapeChanged(this);
}

Bounds Collider::bounds() const {
    auto* t = transform();
    Bounds b(t ? t->position() : Vector3::zero(), Vector3::zero());
    if (!world_) return b;
    auto& im = world_->impl();
    // Sync comes before the entry is read, so the box reflects the transform's present pose.
    im.Sync();
    auto* e = im.EntryOf(this);
    // Without a built shape the answer stays a zero-size box at the object's position.
    if (!e || !e->built.shape) return b;
    btVector3 lo, hi;
    e->built.shape->getAabb(e->object.getWorldTransform(), lo, hi);
    b.SetMinMax(FromBt(lo), FromBt(hi));
    return b;
}

Vector3 Collider::ClosestPoint(const Vector3& position) const {
    auto* t = transform();
    if (!t) return position;
    return ClosestPointOnShape(Shape(), t->lossyScale(), t->position(), t->rotation(), position);
}

bool Collider::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance) const {
    if (!world_) return false;
    return world_->RaycastAgainst(this, origin, direction, hit, maxDistance);
}

Rigidbody* Collider::attachedRigidbody() const {
    return gameObject() ? gameObject()->GetComponentInParent<Rigidbody>(true) : nullptr;
}

}  // namespace Platform::Physics
