#pragma once
#include <algorithm>
#include "src/battle/skill/BulletSpeed.h"
#include "src/battle/skill/GunBullet.h"

namespace Orvik::Sound {
class SoundSource;
}

namespace Orvik::Battle {

// A fast projectile: each fixed step it casts a ray over the distance it travels and stops at the
// first thing it may hit.
class HandGunBullet : public GunBullet {
public:
    HandGunBullet() = default;
    HandGunBullet(const HandGunBullet& other);

    void Fire(CharacterBehaviour* owner, const Platform::Math::Vector3& forward) override;
    float LifeTime() const override { return lifeTime; }
    // The flight over its life.
    float Reach() const override { return std::max(BulletSpeed::MetresPerSecond(speed) * lifeTime, 0.0f); }
    void Step() override;

    // Authored on the template; speed in km/h.
    float lifeTime = 4.0f;
    float speed = 20.0f;
    HitEffectType hitEffectType = HitEffectType::HundGunBullet;
    const Sound::SoundSource* hitSound = nullptr;
};

}  // namespace Orvik::Battle
