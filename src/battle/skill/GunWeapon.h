#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/core/Object.h"
#include "platform/reactive/Disposables.h"
#include "src/battle/skill/AbstractWeapon.h"
#include "src/battle/skill/DamageAttenuation.h"
#include "src/battle/skill/IAttackWindowSource.h"

namespace Platform::Core {
class GameObject;
class Transform;
}  // namespace Platform::Core
namespace Orvik::Sound {
class SoundSource;
}

namespace Orvik::Battle {

class AbstractCharacterAnimationController;
class IDamageReceiver;

// A weapon that asks to fire once per interval while its trigger is held, aims from its muzzle at
// the holder's aim target, spends one bullet of its item per shot and spawns a bullet that tells
// what it hit. An empty gun still shows its trigger but fires nothing.
class GunWeapon : public AbstractWeapon, public IAttackWindowSource {
public:
    GunWeapon();
    GunWeapon(const GunWeapon& other);
    ~GunWeapon() override;

    void Input(bool trigger) override { triggerInput_ = trigger; }
    void Trigger(const Vector3& forward) override;
    void ReleaseTrigger() override;
    void ReplicateTrigger(const Vector3& position, const Vector3& forward, bool trigger,
                          std::int32_t chainIndex) override;
    bool IsCooldown() const override { return coolTime_ > 0.0f; }
    // False without an item or bullets, and while the holder jumps.
    bool IsAvailableTrigger() const override;
    void SetOwner(CharacterBehaviour* character) override;
    // The damage after attenuation over the distance the bullet flew, truncated.
    std::int32_t CalculateActualDamage(std::int32_t damage, float distance) const;

    // Each shot fired, with its bullet's life and reach.
    Observable<AttackWindow> OnAttackWindow() const override { return onAttackWindow; }

    bool HeldTrigger() const { return triggerInput_; }
    float CoolTime() const { return coolTime_; }

    // Authored on the template.
    float forceStoppingDuration = 0.3f;
    float interval = 0.2f;
    // Carries one IGunBullet.
    const Platform::Core::GameObject* bulletTemplate = nullptr;
    const Platform::Core::GameObject* muzzleEffectTemplate = nullptr;
    Platform::Core::Transform* muzzle = nullptr;
    Sound::SoundSource* shotSoundSource = nullptr;
    Sound::SoundSource* reloadSoundSource = nullptr;
    float reloadSoundDelay = 0.5f;
    float noiseLevel = 1.0f;
    Battle::DamageAttenuation damageAttenuation;

protected:
    void FixedUpdate() override;
    void RemapReferences(const Platform::Core::CloneMap& map) override;

private:
    // The shot itself: the bullet, its sounds and effects.
    void Fire(const Vector3& position, const Vector3& forward);
    void Damage(IDamageReceiver* receiver, const Vector3& firedFrom, const Vector3& bulletPosition);
    Vector3 MuzzlePosition() const;
    void RunTimers();
    AbstractCharacterAnimationController* FindAnimationController();

    Subject<AttackWindow> onAttackWindow;
    bool triggerInput_ = false;
    float coolTime_ = 0.0f;
    // The owner body's controller, whose aim target steers the shots; held weakly, since the body
    // can go (or be replaced) while the gun stays in hand.
    Platform::Core::Ref<AbstractCharacterAnimationController> abstractCharacterAnimationController_;
    // Withdraws the trigger request unless a new one comes first; negative when not running.
    float forceStopAt_ = -1.0f;
    std::vector<float> reloadSoundAt_;
    // The live bullets' streams, ended with the gun.
    std::vector<std::pair<Platform::Core::Ref<Platform::Core::Object>, Platform::Reactive::DisposablePtr>>
        bulletSubscriptions_;
};

}  // namespace Orvik::Battle
