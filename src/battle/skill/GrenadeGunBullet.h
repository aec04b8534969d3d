#pragma once
#include <algorithm>
#include <array>

#include "src/battle/skill/BulletSpeed.h"
#include "src/battle/skill/GunBullet.h"

namespace Platform::Core {
class GameObject;
}
namespace Platform::Physics {
class Collider;
}

namespace Orvik::Battle {

// A shell flying along quadratic Bézier arcs toward what the gun aims at; it explodes on its first
// contact and damages every character and breakable within its range.
class GrenadeGunBullet : public GunBullet {
public:
    using Vector3 = Platform::Math::Vector3;

    GrenadeGunBullet() = default;
    GrenadeGunBullet(const GrenadeGunBullet& other);

    void Fire(CharacterBehaviour* owner, const Vector3& forward) override;
    float LifeTime() const override { return lifeTime; }
    // The arcs are no longer than the flight over its life; the blast reaches beyond.
    float Reach() const override {
        return std::max(BulletSpeed::MetresPerSecond(speed) * lifeTime, 0.0f) + std::max(explosionRange, 0.0f);
    }
    void Step() override;

    // Where the shell aims: the first thing hit within targetableRange, else the range's end.
    Vector3 CalculateTarget(const Vector3& origin, const Vector3& forward);
    // `v` raised by `angle` degrees toward the world up axis, within its vertical plane.
    static Vector3 RotateVector3(const Vector3& v, float angle);
    // Starts an arc from `launch` to `target`, bowing up by a tenth of the chord times curveScale.
    void UpdateBezierPath(const Vector3& launch, const Vector3& target);
    // The quadratic Bézier point at t (clamped to 0..1).
    static Vector3 CalculateBeizerCurve(const Vector3& p0, const Vector3& p1, const Vector3& p2, float t);
    const Vector3& P0() const { return p0_; }
    const Vector3& P1() const { return p1_; }
    const Vector3& P2() const { return p2_; }

    // Authored on the template; speed in km/h, ranges in metres.
    float curveScale = 1.0f;
    float speed = 0.0f;
    float targetableRange = 0.0f;
    float lifeTime = 0.0f;
    float explosionRange = 0.0f;
    // Carries the explosion's SoundSource.
    const Platform::Core::GameObject* explosionSoundTemplate = nullptr;

private:
    void Explosion(const Platform::Physics::RaycastHit& hit);

    std::array<Platform::Physics::Collider*, 64> colliders_{};
    float pathUpdateAt_ = 0.0f;
    Vector3 velocity_;
    Vector3 p0_, p1_, p2_;
};

}  // namespace Orvik::Battle
