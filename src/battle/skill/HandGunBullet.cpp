/*
 * Moves a bullet straight ahead by one ray-cast stretch per step. A hit is reported as damage,
 * then as an effect, then heard, and the bullet is destroyed; otherwise it advances until its life
 * runs out.
 */
#include "src/battle/skill/HandGunBullet.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/character/IDamageReceiver.h"
#include "src/battle/skill/BulletRaycastHitHelper.h"
#include "src/battle/skill/BulletSpeed.h"

namespace Orvik::Battle {

HandGunBullet::HandGunBullet(const HandGunBullet& other)
    : GunBullet(other),
      lifeTime(other.lifeTime),
      speed(other.speed),
      hitEffectType(other.hitEffectType),
      hitSound(other.hitSound) {}

// The direction is ignored: Step follows the transform, which must be turned before firing, as
// GunWeapon::Fire does.
void HandGunBullet::Fire(CharacterBehaviour* owner, const Platform::Math::Vector3& /*forward*/) { MarkFired(owner); }

void HandGunBullet::Step() {
    using Platform::Physics::Physics;
    auto* self = transform();
    const auto forward = self->forward();
    // The ray is as long as the move, so successive casts join without gaps. At 20 km/h and a 0.02
    // s step that is about 0.11 m.
    const float length = BulletSpeed::MetresPerSecond(speed) * Platform::Core::Time::fixedDeltaTime();
    const int count = Physics::RaycastNonAlloc(self->position(), forward, hits_, length,
                                               BulletRaycastHitHelper::RaycastMask(),
                                               Platform::Physics::QueryTriggerInteraction::Ignore);
    const auto hit = BulletRaycastHitHelper::SearchFirstHit(hits_, count, owner_.get());
    if (hit.collider) {
        auto* receiver = BulletRaycastHitHelper::ReceiverOf(hit);
        if (receiver) onDamageReceive.OnNext(receiver);
        const auto surface = BulletRaycastHitHelper::TranslateOnHitEffectType(hit);
        // Sent even without a receiver, so a plain wall shows its effect too.
        onHitEffect.OnNext(
            BulletRaycastHitHelper::MakeHitParameter(receiver, hitEffectType, surface, hit.point, hit.normal));
        BulletRaycastHitHelper::PlayHitSound(hitSound, hit.point, surface);
        Destroy(gameObject());
        return;
    }
    self->SetPosition(self->position() + forward * length);
    if (Platform::Core::Time::time() - firedAt_ > lifeTime) Destroy(gameObject());
}

}  // namespace Orvik::Battle
