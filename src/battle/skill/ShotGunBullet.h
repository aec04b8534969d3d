#pragma once
#include <algorithm>
#include <array>
#include <vector>

#include "src/battle/skill/BulletSpeed.h"
#include "src/battle/skill/GunBullet.h"

namespace Platform::Physics {
class Collider;
}
namespace Orvik::Sound {
class SoundSource;
}

namespace Orvik::Battle {

// A spread shot: a sphere that grows from the muzzle as it flies and damages every character it
// sweeps over, each once per shot; a ray along its path stops it at walls.
class ShotGunBullet : public GunBullet {
public:
    ShotGunBullet() = default;
    ShotGunBullet(const ShotGunBullet& other);

    void Fire(CharacterBehaviour* owner, const Platform::Math::Vector3& forward) override;
    float LifeTime() const override { return lifeTime; }
    // The sphere's centre flies at the speed over its life; its widest radius reaches beyond.
    float Reach() const override {
        return std::max(BulletSpeed::MetresPerSecond(speed) * lifeTime, 0.0f) + std::max({initSize, maxSize, 0.0f});
    }
    // The sphere's radius at the last step.
    float CurrentRadius() const { return currentRadius_; }
    void Step() override;

    // Authored on the template; speed in km/h, sizes and distance in metres.
    float speed = 0.0f;
    float initSize = 0.0f;
    float maxSize = 0.0f;
    float maxSizeDistance = 1.0f;
    float lifeTime = 0.0f;
    const Sound::SoundSource* hitSound = nullptr;

private:
    void DamageSphere(const Platform::Math::Vector3& center, float radius);

    std::array<Platform::Physics::Collider*, 32> colliders_{};
    std::vector<const CharacterBehaviour*> attackedEnemies_;
    Platform::Math::Vector3 firePos_;
    float currentRadius_ = 0.0f;
};

}  // namespace Orvik::Battle
