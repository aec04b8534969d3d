#pragma once
#include <array>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/physics/RaycastHit.h"
#include "platform/reactive/Subjects.h"
#include "src/battle/skill/IGunBullet.h"

namespace Orvik::Sound {
class SoundSource;
}

namespace Orvik::Battle {

// A fast projectile: each fixed step it casts a ray over the distance it travels and stops at the
// first thing it may hit.
class HandGunBullet : public Platform::Core::Behaviour, public IGunBullet {
public:
    HandGunBullet() = default;
    HandGunBullet(const HandGunBullet& other);

    void Fire(CharacterBehaviour* owner, const Platform::Math::Vector3& forward) override;
    Platform::Reactive::Observable<HitParameter> OnHitEffect() const override { return onHitEffect; }
    Platform::Reactive::Observable<IDamageReceiver*> OnDamageReceive() const override { return onDamageReceive; }
    float LifeTime() const override { return lifeTime; }
    CharacterBehaviour* Owner() const { return owner_.get(); }
    bool Fired() const { return fired_; }
    // One step of the flight; the fixed step runs it, benchmarks call it directly.
    void Step();

    // Authored on the template; speed in km/h.
    float lifeTime = 4.0f;
    float speed = 20.0f;
    HitEffectType hitEffectType = HitEffectType::HundGunBullet;
    const Sound::SoundSource* hitSound = nullptr;

protected:
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    Platform::Reactive::Subject<HitParameter> onHitEffect;
    Platform::Reactive::Subject<IDamageReceiver*> onDamageReceive;
    std::array<Platform::Physics::RaycastHit, 16> hits_{};
    Platform::Core::Ref<CharacterBehaviour> owner_;
    float firedAt_ = 0.0f;
    bool fired_ = false;
};

}  // namespace Orvik::Battle
