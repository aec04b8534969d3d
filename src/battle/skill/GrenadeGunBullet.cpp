/*
 * Flies a shell along a chain of Bézier arcs and sets off its blast at the first contact. Fire
 * aims and lays the first arc; from then on Step places the shell by the time spent on the current
 * arc, turns it along its movement and casts a ray over the stretch just covered. A hit goes to
 * Explosion, which reports the effect first and then each receiver once, before the shell is
 * destroyed.
 */
#include "src/battle/skill/GrenadeGunBullet.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/async/Task.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/math/Quaternion.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/character/IDamageReceiver.h"
#include "src/battle/skill/BulletRaycastHitHelper.h"
#include "src/battle/skill/BulletSpeed.h"
#include "src/sound/SoundSource.h"

namespace Orvik::Battle {

using Platform::Math::Quaternion;
using Platform::Math::Vector3;

namespace {

constexpr float GrenadeRadToDeg = 57.29578f;

Platform::Async::Task<> RunExplosionSound(Platform::Core::Ref<Sound::SoundSource> source, bool water) {
    co_await source->WaitForLoad();
    // The source can be destroyed during the wait, so the weak reference is tested again before
    // use.
    if (!source) co_return;
    source->SetSelectorLabel("Explosion", water ? "Shallow" : "Plain");
    source->Play();
}

}  // namespace

// Copies the authored settings only; arc, clock and buffers start fresh. A new setting must be
// added here or clones lose it.
GrenadeGunBullet::GrenadeGunBullet(const GrenadeGunBullet& other)
    : GunBullet(other),
      curveScale(other.curveScale),
      speed(other.speed),
      targetableRange(other.targetableRange),
      lifeTime(other.lifeTime),
      explosionRange(other.explosionRange),
      explosionSoundTemplate(other.explosionSoundTemplate) {}

void GrenadeGunBullet::Fire(CharacterBehaviour* owner, const Vector3& forward) {
    // Comes first: it sets firedAt_, which starts the arc's clock, and owner_, which the aiming
    // ray's hit search takes.
    MarkFired(owner);
    pathUpdateAt_ = firedAt_;
    const auto position = transform()->position();
    UpdateBezierPath(position, CalculateTarget(position, forward));
}

Vector3 GrenadeGunBullet::CalculateTarget(const Vector3& origin, const Vector3& forward) {
    const int count = Platform::Physics::Physics::RaycastNonAlloc(
        origin, forward, hits_, targetableRange, BulletRaycastHitHelper::RaycastMask(),
        Platform::Physics::QueryTriggerInteraction::Ignore);
    const auto hit = BulletRaycastHitHelper::SearchFirstHit(hits_, count, owner_.get());
    return hit.collider ? hit.point : origin + forward * targetableRange;
}

Vector3 GrenadeGunBullet::RotateVector3(const Vector3& v, float angle) {
    // Turn v into the right-up plane, raise it there about the forward axis, and turn it back.
    const float heading = std::atan2(v.z, v.x) * GrenadeRadToDeg;
    // Example: v = (0, 0, 10) has heading 90 and turns to (10, 0, 0); raised by 90 it is (0, 10,
    // 0), and turning back leaves that unchanged.
    const auto intoPlane = Quaternion::AngleAxis(heading, Vector3::up());
    const auto raise = Quaternion::AngleAxis(angle, Vector3::forward());
    const auto back = Quaternion::AngleAxis(-heading, Vector3::up());
    return back * (raise * (intoPlane * v));
}

void GrenadeGunBullet::UpdateBezierPath(const Vector3& launch, const Vector3& target) {
    p0_ = launch;
    p2_ = target;
    const auto chord = target - launch;
    // A level chord of 30 m with curveScale 1 puts the control point 15 m along and 3 m up; the
    // curve itself peaks at half that height, 1.5 m.
    p1_ = launch + chord * 0.5f + RotateVector3(chord, 90.0f).normalized() * (chord.magnitude() / 10.0f * curveScale);
}

Vector3 GrenadeGunBullet::CalculateBeizerCurve(const Vector3& p0, const Vector3& p1, const Vector3& p2, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return Vector3::Lerp(Vector3::Lerp(p0, p1, t), Vector3::Lerp(p1, p2, t), t);
}

void GrenadeGunBullet::Step() {
    const float now = Platform::Core::Time::time();
    const float metresPerSecond = BulletSpeed::MetresPerSecond(speed);
    // Timed by the straight chord, not the curve: 50 m at 10 m/s takes 5 s. Without speed or chord
    // there is no division; t is 1 and no further arc begins.
    const float arcTime = metresPerSecond > 0.0f ? (p2_ - p0_).magnitude() / metresPerSecond : 0.0f;
    float t = arcTime > 0.0f ? (now - pathUpdateAt_) / arcTime : 1.0f;
    if (t > 1.0f) {
        // The arc ended without a contact: the next one starts here, turned down by twice the
        // launch's rise over the chord.
        const auto chord = p2_ - p0_;
        const auto rise = p1_ - p0_;
        // Twice the angle keeps the flight smooth. A level 10 m chord with curveScale 1 has a rise
        // of (5, 1), about 11.3 degrees, so the shell lands 11.3 degrees downward; the next chord
        // drops 22.6, and its launch, 11.3 above that, points the same way.
        const float angle =
            chord.sqrMagnitude() > 0.0f && rise.sqrMagnitude() > 0.0f ? 2.0f * Vector3::Angle(chord, rise) : 0.0f;
        // A copy is needed: UpdateBezierPath takes references and overwrites p2_ before it reads
        // launch for the last time.
        const auto start = p2_;
        UpdateBezierPath(start, start + RotateVector3(chord, -angle));
        pathUpdateAt_ = now;
        t -= 1.0f;
    }
    auto* self = transform();
    const auto point = CalculateBeizerCurve(p0_, p1_, p2_, t);
    // The displacement of this step, not a speed; it must be taken before the shell is moved.
    velocity_ = point - self->position();
    self->SetPosition(point);
    if (velocity_.sqrMagnitude() > 0.0f) self->SetRotation(Quaternion::LookRotation(velocity_));

    const float travelled = velocity_.magnitude();
    if (travelled > 0.0f) {
        // Casts from the previous position to the new one. The rotation set above makes forward()
        // the direction of travel, so it has to come before this.
        const int count = Platform::Physics::Physics::RaycastNonAlloc(
            point - velocity_, self->forward(), hits_, travelled, BulletRaycastHitHelper::RaycastMask(),
            Platform::Physics::QueryTriggerInteraction::Ignore);
        const auto hit = BulletRaycastHitHelper::SearchFirstHit(hits_, count, owner_.get());
        if (hit.collider) {
            Explosion(hit);
            Destroy(gameObject());
            return;
        }
    }
    // A shell that outlives its time goes without a blast.
    if (now - firedAt_ > lifeTime) Destroy(gameObject());
}

void GrenadeGunBullet::Explosion(const Platform::Physics::RaycastHit& hit) {
    const auto surface = BulletRaycastHitHelper::TranslateOnHitEffectType(hit);
    const auto position = transform()->position();
    onHitEffect.OnNext(HitParameter(nullptr, HitEffectType::GrenadeExplosion, surface, position, hit.normal));
    if (explosionSoundTemplate) {
        // The sound is an object of its own, so it can play on after the shell is destroyed.
        auto* sound = Platform::Core::Instantiate(explosionSoundTemplate);
        sound->transform()->SetPositionAndRotation(position, Quaternion::identity());
        if (auto* source = sound->GetComponent<Sound::SoundSource>())
            RunExplosionSound(Platform::Core::Ref<Sound::SoundSource>(source), surface == OnHitEffectType::Water)
                .Forget();
    }

    const int count = Platform::Physics::Physics::OverlapSphereNonAlloc(
        position, explosionRange, colliders_, BulletRaycastHitHelper::OverlapMask(),
        Platform::Physics::QueryTriggerInteraction::Ignore);
    std::vector<IDamageReceiver*> characters, breakables;
    for (int i = 0; i < count; ++i) {
        auto* collider = colliders_[static_cast<std::size_t>(i)];
        if (!collider || !collider->gameObject()) continue;
        if (auto* character = collider->gameObject()->GetComponentInParent<CharacterBehaviour>(true)) {
            IDamageReceiver* receiver = character;
            // One character can own several colliders in the sphere; the search keeps it to a
            // single damage report.
            if (character->IsDamageReceivable(owner_.get()) &&
                std::find(characters.begin(), characters.end(), receiver) == characters.end())
                characters.push_back(receiver);
            continue;
        }
        // Characters and breakables are the only receivers.
        auto* breakable = collider->gameObject()->GetComponentInParent<IDamageReceiver>(true);
        if (breakable && !breakable->AsCharacter() &&
            std::find(breakables.begin(), breakables.end(), breakable) == breakables.end())
            breakables.push_back(breakable);
    }
    // Reported only after the scan, so subscribers never run while colliders_ is being read.
    for (auto* receiver : characters) onDamageReceive.OnNext(receiver);
    for (auto* receiver : breakables) onDamageReceive.OnNext(receiver);
}

}  // namespace Orvik::Battle
