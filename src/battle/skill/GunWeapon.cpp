/*
 * Turns a held trigger into timed shots and bullet hits into attacks. Input only stores the
 * trigger; FixedUpdate counts down the cool time and raises a trigger request, and Trigger, called
 * from outside this class, aims, announces the shot and fires if a bullet is available. Fire
 * spawns the bullet and subscribes to its streams, through which each receiver comes back to
 * Damage and leaves as an attack. ReplicateTrigger enters at Fire with a given position and
 * direction, and spends no bullet.
 */
#include "src/battle/skill/GunWeapon.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/math/Quaternion.h"
#include "src/battle/body/AbstractCharacterAnimationController.h"
#include "src/battle/body/AbstractCharacterBody.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/character/IDamageReceiver.h"
#include "src/battle/skill/IGunBullet.h"
#include "src/battle/skill/InGameWeaponItem.h"
#include "src/masterdata/WeaponMasterData.h"
#include "src/sound/SoundSource.h"

namespace Orvik::Battle {

using Platform::Math::Quaternion;

GunWeapon::GunWeapon() {
    aiming = true;
    reach = 50.0f;
    attackAnimationType = WeaponAnimationType::Shot;
}

// Until RemapReferences runs, muzzle and the two sound sources still point at the template's own
// parts. Cool time, timers and subscriptions are not copied, so a clone starts idle.
GunWeapon::GunWeapon(const GunWeapon& other)
    : AbstractWeapon(other),
      forceStoppingDuration(other.forceStoppingDuration),
      interval(other.interval),
      bulletTemplate(other.bulletTemplate),
      muzzleEffectTemplate(other.muzzleEffectTemplate),
      muzzle(other.muzzle),
      shotSoundSource(other.shotSoundSource),
      reloadSoundSource(other.reloadSoundSource),
      reloadSoundDelay(other.reloadSoundDelay),
      noiseLevel(other.noiseLevel),
      damageAttenuation(other.damageAttenuation) {}

GunWeapon::~GunWeapon() {
    // The subscribed lambdas hold `this`; a bullet still in flight must not call into a destroyed
    // gun.
    for (auto& [bullet, subscription] : bulletSubscriptions_)
        if (subscription) subscription->Dispose();
}

void GunWeapon::RemapReferences(const Platform::Core::CloneMap& map) {
    AbstractWeapon::RemapReferences(map);
    muzzle = map.Map(muzzle);
    shotSoundSource = map.Map(shotSoundSource);
    reloadSoundSource = map.Map(reloadSoundSource);
}

void GunWeapon::SetOwner(CharacterBehaviour* character) {
    AbstractWeapon::SetOwner(character);
    // Cleared first, or the lookup would return the previous holder's controller while that is
    // still alive.
    abstractCharacterAnimationController_ = {};
    FindAnimationController();
}

AbstractCharacterAnimationController* GunWeapon::FindAnimationController() {
    if (auto* controller = abstractCharacterAnimationController_.get()) return controller;
    // Gone with its body, or never found: the owner's current body may have one.
    auto* owner = Owner();
    auto* body = owner && !owner->IsDestroyed() ? owner->Body() : nullptr;
    auto* controller = body ? body->gameObject()->GetComponentInChildren<AbstractCharacterAnimationController>(true) : nullptr;
    abstractCharacterAnimationController_ = controller;
    return controller;
}

bool GunWeapon::IsAvailableTrigger() const {
    const auto& item = AttachedWeaponItem();
    // Trigger relies on this test before it uses the item to consume a bullet.
    if (!item || item->BulletCount() < 1) return false;
    const auto* owner = Owner();
    return !owner || !owner->IsJumping();
}

void GunWeapon::FixedUpdate() {
    movement = MotionMovement{{}, Platform::Core::Time::deltaTime()};
    // Runs before the owner check, so a gun without a holder still withdraws its request and plays
    // its pending reload sounds.
    RunTimers();
    auto* owner = Owner();
    if (!owner) return;
    // Clamping makes the countdown end at exactly 0, which the comparison below needs. The upper
    // bound is kept from going negative because std::clamp requires low <= high.
    coolTime_ = std::clamp(coolTime_ - Platform::Core::Time::fixedDeltaTime(), 0.0f, std::max(interval, 0.0f));
    if (owner->ReadyToTriggerWeapon() && triggerInput_ && coolTime_ == 0.0f) {
        // With the default 0.3 s stop and 0.2 s interval, the next request of a held trigger comes
        // before the withdrawal and cancels it, so the request stays up through a burst.
        forceStopAt_ = -1.0f;
        onTriggerRequest.OnNext(true);
        // Cooling starts with the request, not the shot, so an empty gun asks at the same pace.
        coolTime_ = interval;
    }
}

void GunWeapon::RunTimers() {
    const float now = Platform::Core::Time::time();
    if (forceStopAt_ >= 0.0f && now >= forceStopAt_) {
        forceStopAt_ = -1.0f;
        onTriggerRequest.OnNext(false);
    }
    // Entries are queued in shot order, so the front is the oldest. At most one sounds per fixed
    // step; a second one due waits for the next.
    if (!reloadSoundAt_.empty() && reloadSoundAt_.front() <= now) {
        reloadSoundAt_.erase(reloadSoundAt_.begin());
        if (reloadSoundSource) reloadSoundSource->Play();
    }
}

Platform::Math::Vector3 GunWeapon::MuzzlePosition() const {
    return muzzle ? muzzle->position() : transform()->position();
}

void GunWeapon::Trigger(const Vector3& /*forward*/) {
    const auto position = MuzzlePosition();
    Vector3 direction;
    auto* controller = FindAnimationController();
    if (controller && controller->aimIKTarget) {
        const auto toTarget = controller->aimIKTarget->position() - position;
        // A target practically at the muzzle gives no direction; Fire accepts the zero vector and
        // leaves the bullet unrotated.
        direction = toTarget.magnitude() < Vector3::kEpsilon ? Vector3::zero() : toTarget.normalized();
    } else {
        direction = transform()->right() * -1.0f;
    }
    WeaponTriggerParameter parameter;
    parameter.Position = position;
    parameter.Forward = direction;
    parameter.OverrideMotion = true;
    parameter.AnimationType = attackAnimationType;
    parameter.ChainIndex = 0;
    onTrigger.OnNext(parameter);
    // Tested after onTrigger has gone out, so an empty gun or a jumping holder still shows the
    // trigger but neither fires nor consumes.
    if (IsAvailableTrigger()) {
        Fire(position, direction);
        AttachedWeaponItem()->Consume();
    }
    forceStopAt_ = Platform::Core::Time::time() + forceStoppingDuration;
}

void GunWeapon::ReleaseTrigger() { onReleaseTrigger.OnNext({}); }

void GunWeapon::ReplicateTrigger(const Vector3& position, const Vector3& forward, bool /*trigger*/,
                                 std::int32_t /*chainIndex*/) {
    // A shot that arrives before the interval has passed is dropped and does not restart the cool
    // time.
    if (coolTime_ > 0.0f) {
        Platform::Core::Debug::LogWarning("Are you cheating?", this);
        return;
    }
    coolTime_ = interval;
    Fire(position, forward);
}

void GunWeapon::Fire(const Vector3& position, const Vector3& forward) {
    if (recoilParameter) onRecoil.OnNext(*recoilParameter);
    if (!bulletTemplate) {
        Platform::Core::Debug::LogWarning("The gun has no bullet template", this);
        return;
    }
    auto* bulletObject = Platform::Core::Instantiate(bulletTemplate);
    const auto rotation = forward.sqrMagnitude() > 0.0f ? Quaternion::LookRotation(forward) : Quaternion::identity();
    bulletObject->transform()->SetPositionAndRotation(position, rotation);
    onNoise.OnNext(noiseLevel);

    IGunBullet* bullet = bulletObject->GetComponentInChildren<IGunBullet>(true);
    if (bullet) {
        // Drops the entries of bullets already gone; otherwise the list would grow with each shot.
        std::erase_if(bulletSubscriptions_, [](const auto& entry) { return !entry.first; });
        auto hits = std::make_shared<Platform::Reactive::CompositeDisposable>();
        // Both streams are subscribed before the bullet is fired, so no report can be missed.
        hits->Add(bullet->OnHitEffect().Subscribe([this](const HitParameter& hit) { onHit.OnNext(hit); }));
        // `position` is the muzzle at the time of the shot, kept by value; the bullet's position
        // is read when the hit is reported. Their distance drives the attenuation.
        hits->Add(bullet->OnDamageReceive().Subscribe([this, position, bulletObject](IDamageReceiver* receiver) {
            Damage(receiver, position, bulletObject->transform()->position());
        }));
        bulletSubscriptions_.emplace_back(Platform::Core::Ref<Platform::Core::Object>(bulletObject), hits);
        bullet->Fire(Owner(), forward);
        // Measured from the holder: the muzzle stands off it, and the bullet flies on from there.
        auto* owner = Owner();
        const float muzzleOffset = owner ? (MuzzlePosition() - owner->transform()->position()).magnitude() : 0.0f;
        // For example, a bullet at 20 km/h living 4 s flies about 22.2 m; with the muzzle 0.8 m
        // from the holder, the window reaches 23 m.
        onAttackWindow.OnNext(AttackWindow{bullet->LifeTime(), muzzleOffset + bullet->Reach()});
    } else {
        Platform::Core::Debug::LogWarning("The gun's bullet template carries no bullet", this);
    }

    if (shotSoundSource) shotSoundSource->Play();
    if (reloadSoundSource) reloadSoundAt_.push_back(Platform::Core::Time::time() + reloadSoundDelay);
    if (muzzleEffectTemplate) {
        auto* effect = Platform::Core::Instantiate(muzzleEffectTemplate, muzzle ? muzzle : transform());
        effect->transform()->SetPositionAndRotation(MuzzlePosition(), rotation);
    }
}

void GunWeapon::Damage(IDamageReceiver* receiver, const Vector3& firedFrom, const Vector3& bulletPosition) {
    if (!receiver) return;
    const auto& item = AttachedWeaponItem();
    const auto* master = item ? item->MasterData().get() : nullptr;
    std::int32_t base = 0;
    if (!receiver->AsCharacter()) {
        // Characters and breakables are the only receivers; breakables take their own damage.
        const std::int32_t toBreakable = master ? master->DamageToBreakable() : 0;
        // A breakable the weapon cannot damage gets no attack at all, whereas a character is still
        // sent one with a base of 0.
        if (toBreakable < 1) return;
        base = toBreakable;
    } else {
        base = master ? master->Damage() : 0;
    }
    const float distance = (bulletPosition - firedFrom).magnitude();
    onAttack.OnNext(AttackParameter({receiver}, CalculateActualDamage(base, distance)));
}

std::int32_t GunWeapon::CalculateActualDamage(std::int32_t damage, float distance) const {
    const auto& curve = damageAttenuation.attenuationCurve;
    // Without a curve the damage stays whole. With damage 30, period 50 and distance 25 the curve
    // is read at 0.5; a value of 0.75 there gives 22.5, truncated to 22. A period of 0 reads the
    // curve at 0.
    if (curve.keys().empty()) return damage;
    const float period = damageAttenuation.period;
    const float at = period != 0.0f ? distance / period : 0.0f;
    return static_cast<std::int32_t>(std::trunc(static_cast<float>(damage) * curve.Evaluate(at)));
}

}  // namespace Orvik::Battle
