/*
 * Flies a growing sphere along the bullet's forward axis and reports what it meets. Fire stores
 * the start point and empties the hit list; Step then works out distance and radius from the
 * elapsed time, runs DamageSphere along the stretch ahead, casts a ray over the same stretch and
 * moves the transform. Hits leave through the onDamageReceive and onHitEffect streams. Fire has to
 * come before Step, which measures from the point it stored.
 */
#include "src/battle/skill/ShotGunBullet.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/character/IDamageReceiver.h"
#include "src/battle/skill/BulletRaycastHitHelper.h"
#include "src/battle/skill/BulletSpeed.h"

namespace Orvik::Battle {

using Platform::Math::Vector3;

// Copies the authored values only; the start point, the hit list and the current radius keep their
// defaults, so a copy carries nothing over from a shot in flight.
ShotGunBullet::ShotGunBullet(const ShotGunBullet& other)
    : GunBullet(other),
      speed(other.speed),
      initSize(other.initSize),
      maxSize(other.maxSize),
      maxSizeDistance(other.maxSizeDistance),
      lifeTime(other.lifeTime),
      hitSound(other.hitSound) {}

// The forward argument is ignored: Step reads the direction from the transform, which must already
// point along the shot.
void ShotGunBullet::Fire(CharacterBehaviour* owner, const Vector3& /*forward*/) {
    firePos_ = transform()->position();
    attackedEnemies_.clear();
    MarkFired(owner);
}

void ShotGunBullet::Step() {
    auto* self = transform();
    const float elapsed = Platform::Core::Time::time() - firedAt_;
    const float travelled = elapsed * BulletSpeed::MetresPerSecond(speed);
    // With initSize 0.5, maxSize 2.5 and maxSizeDistance 10, a bullet 5 metres out has progress
    // 0.5 and radius 1.5. A distance of zero or less gives the full size at once, which also
    // avoids the division.
    const float progress = maxSizeDistance > 0.0f ? travelled / maxSizeDistance : 1.0f;
    const float radius = initSize + std::clamp(progress, 0.0f, 1.0f) * (maxSize - initSize);
    currentRadius_ = radius;
    const auto forward = self->forward();
    const auto position = self->position();
    // Measured from the start point rather than added to the last position, so uneven frame times
    // do not build up an error.
    const auto target = firePos_ + forward * travelled;

    // Sweep the sphere along the step, one radius at a time; without a radius or a displacement
    // there is nothing to walk, so one sphere at the current point is all.
    const auto displacement = target - position;
    const float length = displacement.magnitude();
    const auto direction = length > 0.0f ? displacement / length : Vector3::zero();
    auto point = position;
    for (;;) {
        DamageSphere(point, radius);
        if (radius <= 0.0f || length <= 0.0f) break;
        // With length 2.5 and radius 1 the centres lie at 0, 1 and 2; there 0.5 is left, less than
        // the radius, so the last sphere already covers the target.
        if ((target - point).magnitude() < radius) break;
        point = point + direction * radius;
    }

    bool hitSomething = false;
    if (length > 0.0f) {
        const int count = Platform::Physics::Physics::RaycastNonAlloc(
            position, forward, hits_, length, BulletRaycastHitHelper::RaycastMask(),
            Platform::Physics::QueryTriggerInteraction::Ignore);
        const auto hit = BulletRaycastHitHelper::SearchFirstHit(hits_, count, owner_.get());
        if (hit.collider) {
            // A first hit of either kind ends the bullet below, even when the effect and sound are
            // left out because it is a character.
            hitSomething = true;
            auto* receiver = BulletRaycastHitHelper::ReceiverOf(hit);
            // Characters are the sweep's; the ray only shows walls and objects.
            if (!receiver || !receiver->AsCharacter()) {
                const auto surface = BulletRaycastHitHelper::TranslateOnHitEffectType(hit);
                onHitEffect.OnNext(BulletRaycastHitHelper::MakeHitParameter(receiver, HitEffectType::ShotGunBullet,
                                                                            surface, hit.point, hit.normal));
                BulletRaycastHitHelper::PlayHitSound(hitSound, hit.point, surface);
            }
        }
    }

    self->SetPosition(target);
    if (hitSomething || elapsed > lifeTime) Destroy(gameObject());
}

void ShotGunBullet::DamageSphere(const Vector3& center, float radius) {
    const int count = Platform::Physics::Physics::OverlapSphereNonAlloc(
        center, radius, colliders_, BulletRaycastHitHelper::OverlapMask(),
        Platform::Physics::QueryTriggerInteraction::Ignore);
    for (int i = 0; i < count; ++i) {
        auto* collider = colliders_[static_cast<std::size_t>(i)];
        if (!collider || !collider->gameObject()) continue;
        auto* character = collider->gameObject()->GetComponentInParent<CharacterBehaviour>(true);
        if (!character || !character->IsDamageReceivable(owner_.get())) continue;
        // A character with several colliders, or one still inside the sphere at the next centre or
        // step, turns up again here and is skipped.
        if (std::find(attackedEnemies_.begin(), attackedEnemies_.end(), character) != attackedEnemies_.end()) continue;
        const auto closest = collider->ClosestPoint(center);
        const auto normal = (center - closest).normalized();
        attackedEnemies_.push_back(character);
        onDamageReceive.OnNext(character);
        onHitEffect.OnNext(BulletRaycastHitHelper::MakeHitParameter(character, HitEffectType::ShotGunBullet,
                                                                    OnHitEffectType::Animal, closest, normal));
    }
}

}  // namespace Orvik::Battle
