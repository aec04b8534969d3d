#pragma once
#include <array>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/physics/RaycastHit.h"
#include "platform/reactive/Subjects.h"
#include "src/battle/skill/IGunBullet.h"

namespace Platform::Physics {
class Collider;
}
namespace Orvik::Sound {
class SoundSource;
}

namespace Orvik::Battle {

// A spread shot: a sphere that grows from the muzzle as it flies and damages every character it
// sweeps over, each once per shot; a ray along its path stops it at walls.
class ShotGunBullet : public Platform::Core::Behaviour, public IGunBullet {
public:
    ShotGunBullet() = default;
    ShotGunBullet(const ShotGunBullet& other);

    void Fire(CharacterBehaviour* owner, const Platform::Math::Vector3& forward) override;
    Platform::Reactive::Observable<HitParameter> OnHitEffect() const override { return onHitEffect; }
    Platform::Reactive::Observable<IDamageReceiver*> OnDamageReceive() const override { return onDamageReceive; }
    float LifeTime() const override { return lifeTime; }
    CharacterBehaviour* Owner() const { return owner_.get(); }
    bool Fired() const { return fired_; }
    // The sphere's radius at the last step.
    float CurrentRadius() const { return currentRadius_; }

    // One step of the flight; the fixed step runs it, benchmarks call it directly.
    void Step();

    // Authored on the template; speed in km/h, sizes and distance in metres.
    float speed = 0.0f;
    float initSize = 0.0f;
    float maxSize = 0.0f;
    float maxSizeDistance = 1.0f;
    float lifeTime = 0.0f;
    const Sound::SoundSource* hitSound = nullptr;

protected:
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    void DamageSphere(const Platform::Math::Vector3& center, float radius);

    Platform::Reactive::Subject<HitParameter> onHitEffect;
    Platform::Reactive::Subject<IDamageReceiver*> onDamageReceive;
    std::array<Platform::Physics::RaycastHit, 16> hits_{};
    std::array<Platform::Physics::Collider*, 32> colliders_{};
    std::vector<const CharacterBehaviour*> attackedEnemies_;
    Platform::Core::Ref<CharacterBehaviour> owner_;
    float firedAt_ = 0.0f;
    bool fired_ = false;
    Platform::Math::Vector3 firePos_;
    float currentRadius_ = 0.0f;
};

}  // namespace Orvik::Battle
