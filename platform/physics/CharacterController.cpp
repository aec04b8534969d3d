#include "platform/physics/CharacterController.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/ControllerColliderHit.h"
#include "platform/physics/PhysicsWorldImpl.h"

namespace Platform::Physics {
namespace {

constexpr int kSlideIterations = 4;
const Vector3 kUp = Vector3::up();

bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

struct Contact {
    Collider* collider;
    Vector3 point, normal, direction;
    float length;
};

// One try at a move from the capsule's centre; `displacement` is summed apart from the centre so an
// unobstructed move lands exactly where it was asked to.
struct Attempt {
    PhysicsWorld::Impl* world;
    const btConvexShape* shape;
    const ColliderEntry* self;
    int layer;
    float skin;
    float slopeLimit;
    float feet;        // the capsule's bottom before the move
    float stepOffset;
    Vector3 center;
    Vector3 displacement;
    CollisionFlags flags = CollisionFlags::None;
    bool grounded = false;
    std::vector<Contact> contacts;

    bool Walkable(const Vector3& n) const { return Vector3::Angle(n, kUp) <= slopeLimit + 0.01f; }

    // Whether what the capsule stands on can be walked on. The capsule's round bottom meets the edge
    // of a step at a slant, so a steep contact is looked at again from just above and beyond it: the
    // top of a step is flat there, a steep slope is not.
    bool Ground(const SweepHit& hit, float probeHeight) {
        if (Walkable(hit.normal)) return true;
        Vector3 out = hit.point - center;
        out.y = 0;
        if (out.sqrMagnitude() < 1e-8f) return false;
        Vector3 from = hit.point + out.normalized() * 0.02f + kUp * probeHeight;
        // A move probes the ground every frame: the hit list is kept (nothing here moves again).
        static thread_local std::vector<PhysicsWorld::Impl::RayHit> found;
        world->CastRay(
            from, -kUp, probeHeight + 0.05f, true,
            [&](const ColliderEntry* e) {
                return world->Blocks(self, layer, e);
            },
            found);
        return !found.empty() && Walkable(found[0].normal) &&
               std::fabs(from.y - found[0].distance - hit.point.y) <= 0.05f;
    }

    void Shift(const Vector3& v) {
        center += v;
        displacement += v;
    }

    // Moves up to the first blocking surface, keeping the skin; answers the distance moved.
    float Straight(const Vector3& delta, SweepHit& hit) {
        float len = delta.magnitude();
        hit = world->SweepController(*shape, self, layer, center, delta);
        if (!hit.entry) {
            Shift(delta);
            return len;
        }
        float moved = std::max(0.0f, hit.fraction * len - skin);
        Shift(delta * (moved / len));
        contacts.push_back({hit.entry->collider, hit.point, hit.normal, delta / len, moved});
        return moved;
    }

    // Collides and slides. On the horizontal pass a surface too steep to walk is taken as an upright
    // wall, so sliding along it never lifts the character up the slope.
    void Slide(const Vector3& delta, bool horizontal) {
        Vector3 remaining = delta;
        Vector3 previous;
        bool hasPrevious = false;
        for (int i = 0; i < kSlideIterations; ++i) {
            float len = remaining.magnitude();
            if (len < 1e-6f) break;
            SweepHit hit;
            float moved = Straight(remaining, hit);
            if (!hit.entry) break;
            Vector3 n = hit.normal;
            // Met higher than a step above the feet, even a gentle slant is the top of a wall.
            bool walkable = Walkable(n) && hit.point.y - feet <= stepOffset + skin;
            if (walkable && horizontal) flags |= CollisionFlags::Below;
            else if (n.y < -0.1f) flags |= CollisionFlags::Above;
            else flags |= CollisionFlags::Sides;
            if (horizontal && !walkable) {
                n.y = 0;
                n = n.sqrMagnitude() > 1e-8f ? n.normalized() : -(remaining / len);
            }
            remaining = remaining * (1 - moved / len);
            remaining -= n * Vector3::Dot(remaining, n);
            if (hasPrevious && Vector3::Dot(remaining, previous) < 0) {
                Vector3 crease = Vector3::Cross(previous, n);
                remaining = crease.sqrMagnitude() > 1e-8f ? crease.normalized() * Vector3::Dot(remaining, crease.normalized())
                                                          : Vector3::zero();
            }
            if (Vector3::Dot(remaining, delta) <= 0) break;
            previous = n;
            hasPrevious = true;
        }
    }
};

}  // namespace

CollisionFlags CharacterController::Move(const Vector3& motion, int layerMask) {
    auto* t = transform();
    if (!t || !world() || !isActiveAndEnabled()) return CollisionFlags::None;
    if (!Finite(motion) || motion.magnitude() < minMoveDistance_) {
        velocity_ = Vector3::zero();
        return collisionFlags_ = CollisionFlags::None;
    }
    auto& im = world()->impl();
    im.Sync();
    // Only this move's sweeps read the mask: it is back to every layer when the move ends.
    struct MaskScope {
        PhysicsWorld::Impl& world;
        ~MaskScope() { world.controllerMask = ~0u; }
    } maskScope{im};
    im.controllerMask = static_cast<uint32_t>(layerMask);
    const ColliderEntry* self = im.EntryOf(this);
    Vector3 s = t->lossyScale();
    float r = radius_ * std::max(std::fabs(s.x), std::fabs(s.z));
    float h = std::max(height_ * std::fabs(s.y), 2 * r);
    btCapsuleShape shape(std::max(r, 1e-3f), h - 2 * r);
    int layer = gameObject()->layer();
    Vector3 start = t->position();
    Vector3 startCenter = t->TransformPoint(center_);
    float skin = std::max(skinWidth_, 1e-3f);
    Vector3 horizontal(motion.x, 0, motion.z);
    float vertical = motion.y;
    bool wasGrounded = isGrounded_;

    // The contact and receiver lists are borrowed from this thread's spares and given back at the
    // end (a hit's receiver may move another controller meanwhile, which then makes its own).
    static thread_local std::vector<Contact> spareContacts;
    static thread_local std::vector<Platform::Core::Ref<Platform::Core::Behaviour>> spareReceivers;
    auto run = [&](bool allowStep, bool& steppedOntoSteep) {
        Attempt a{&im,          &shape,          self,  layer, skin, slopeLimit_, startCenter.y - h / 2, stepOffset_,
                  startCenter, Vector3::zero(), CollisionFlags::None, false, std::move(spareContacts)};
        a.contacts.clear();
        steppedOntoSteep = false;
        // Something moved into the capsule (a kinematic obstacle): out first.
        Vector3 push = im.Depenetrate(shape, self, layer, a.center);
        a.displacement += push;

        float stepUp = allowStep && wasGrounded && horizontal.sqrMagnitude() > 0 ? stepOffset_ : 0.0f;
        float up = stepUp + std::max(vertical, 0.0f);
        float risen = 0;
        if (up > 0) {
            SweepHit hit;
            risen = a.Straight(kUp * up, hit);
            if (hit.entry) a.flags |= CollisionFlags::Above;
        }
        float stepPart = std::min(risen, stepUp);

        a.Slide(horizontal, true);

        float needed = stepPart + std::max(-vertical, 0.0f);
        // Grounded and not rising: reach a little further to follow the ground down a ramp or a step.
        float snap = wasGrounded && vertical <= 0 ? stepOffset_ + skin : 0.0f;
        float reach = needed + snap;
        if (reach > 0) {
            Vector3 down = -kUp * reach;
            SweepHit hit = im.SweepController(shape, self, layer, a.center, down);
            if (!hit.entry) {
                a.Shift(-kUp * needed);
            } else {
                float moved = std::max(0.0f, hit.fraction * reach - skin);
                if (hit.point.y - a.feet <= stepOffset_ + skin && a.Ground(hit, stepOffset_ + skin)) {
                    a.Shift(-kUp * moved);
                    a.contacts.push_back({hit.entry->collider, hit.point, hit.normal, -kUp, moved});
                    a.flags |= CollisionFlags::Below;
                    a.grounded = true;
                } else if (stepPart > 0) {
                    steppedOntoSteep = true;
                } else {
                    float first = std::min(moved, needed);
                    a.Shift(-kUp * first);
                    a.contacts.push_back({hit.entry->collider, hit.point, hit.normal, -kUp, first});
                    a.flags |= CollisionFlags::Sides;
                    if (needed - first > 1e-6f) a.Slide(-kUp * (needed - first), false);
                }
            }
        }
        return a;
    };

    bool steep = false;
    Attempt result = run(true, steep);
    if (steep) result = run(false, steep);
    struct GiveBack {
        std::vector<Contact>& contacts;
        ~GiveBack() {
            contacts.clear();
            if (contacts.capacity() > spareContacts.capacity()) spareContacts = std::move(contacts);
        }
    } giveBack{result.contacts};

    if (!(result.displacement == Vector3::zero())) {
        // The world was read before the move and only this transform changed since: bring its own
        // entry up to date, so the next move or query need not re-read every collider.
        bool synced = im.InSync();
        t->SetPosition(start + result.displacement);
        if (synced) im.SyncOne(*im.EntryOf(this));
    }
    float dt = Platform::Core::Time::deltaTime();
    velocity_ = dt > 0 ? result.displacement / dt : Vector3::zero();
    isGrounded_ = result.grounded;
    collisionFlags_ = result.flags;

    if (!result.contacts.empty()) {
        auto receivers = std::move(spareReceivers);
        receivers.clear();
        struct GiveBackReceivers {
            std::vector<Platform::Core::Ref<Platform::Core::Behaviour>>& receivers;
            ~GiveBackReceivers() {
                receivers.clear();
                if (receivers.capacity() > spareReceivers.capacity()) spareReceivers = std::move(receivers);
            }
        } giveBackReceivers{receivers};
        for (auto& c : gameObject()->components())
            if (auto* b = dynamic_cast<Platform::Core::Behaviour*>(c.get()); b && b->isActiveAndEnabled())
                receivers.emplace_back(b);
        for (const auto& c : result.contacts) {
            Platform::Core::Ref<Collider> other(c.collider);
            if (!other) continue;
            ControllerColliderHit hit{this, c.collider, c.point, c.normal, c.direction, c.length};
            for (auto& ref : receivers) {
                auto* b = ref.get();
                if (!b || !b->isActiveAndEnabled() || !other) continue;
                try {
                    b->OnControllerColliderHit(hit);
                } catch (...) {
                    Platform::Core::Debug::LogException(std::current_exception(), b);
                }
            }
        }
    }
    return collisionFlags_;
}

void CharacterController::SetRadius(float value) {
    radius_ = std::max(0.0f, value);
    ShapeChanged();
}

void CharacterController::SetHeight(float value) {
    height_ = std::max(0.0f, value);
    ShapeChanged();
}

void CharacterController::SetCenter(const Vector3& value) {
    center_ = value;
    ShapeChanged();
}

void CharacterController::SetSlopeLimit(float value) { slopeLimit_ = std::clamp(value, 0.0f, 180.0f); }
void CharacterController::SetStepOffset(float value) { stepOffset_ = std::max(0.0f, value); }
void CharacterController::SetSkinWidth(float value) { skinWidth_ = std::max(0.0001f, value); }
void CharacterController::SetMinMoveDistance(float value) { minMoveDistance_ = std::max(0.0f, value); }

ColliderShape CharacterController::Shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Capsule;
    s.center = center_;
    s.radius = radius_;
    s.height = std::max(height_, 2 * radius_);
    s.direction = 1;
    return s;
}

}  // namespace Platform::Physics
