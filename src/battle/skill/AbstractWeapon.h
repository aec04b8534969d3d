#pragma once
#include <cstdint>
#include <memory>
#include <optional>

#include "platform/assets/AssetReference.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/math/Vector3.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/reactive/Subjects.h"
#include "platform/reactive/Unit.h"
#include "src/battle/skill/AttackParameter.h"
#include "src/battle/skill/HitParameter.h"
#include "src/battle/skill/MotionMovement.h"
#include "src/battle/skill/RecoilParameter.h"
#include "src/battle/skill/SurvivorMotionType.h"
#include "src/battle/skill/WeaponTriggerParameter.h"
#include "src/sound/VoiceId.h"

namespace Orvik::Sound {
class SoundSource;
}

namespace Orvik::Battle {

class CharacterBehaviour;
class InGameWeaponItem;

// The model of what a character holds in hand: a weapon or a medical kit. The character feeds it
// the trigger input; the weapon decides by itself when it fires and tells through its streams.
class AbstractWeapon : public Platform::Core::Behaviour {
public:
    using Vector3 = Platform::Math::Vector3;
    using Unit = Platform::Reactive::Unit;
    template <class T>
    using Observable = Platform::Reactive::Observable<T>;
    template <class T>
    using Subject = Platform::Reactive::Subject<T>;

    ~AbstractWeapon() override;

    CharacterBehaviour* Owner() const;
    virtual void SetOwner(CharacterBehaviour* character);
    // The item attached to the held weapon, or none.
    const std::shared_ptr<InGameWeaponItem>& AttachedWeaponItem() const { return attachedWeaponItem_; }
    void Attach(std::shared_ptr<InGameWeaponItem> item) { attachedWeaponItem_ = std::move(item); }

    bool Aiming() const { return aiming; }
    float Reach() const { return reach; }
    virtual bool IsCooldown() const { return false; }
    // The weapon can fire now.
    virtual bool IsAvailableTrigger() const { return true; }

    // The held trigger input for the weapon's own update.
    virtual void Input(bool trigger) = 0;
    virtual void Trigger(const Vector3& forward) = 0;
    virtual void ReleaseTrigger() = 0;
    // Replays a trigger fired on another peer.
    virtual void ReplicateTrigger(const Vector3& position, const Vector3& forward, bool trigger,
                                  std::int32_t chainIndex) = 0;

    // Every renderer under the weapon on or off; only on a change of WeaponVisible.
    void ShowWeaponModel();
    void HideWeaponModel();
    bool WeaponVisible() const { return weaponVisible_; }
    // Loads and plays the equip sound when the weapon has one; nobody waits for it.
    void PlayEquipSound();

    // The camera the weapon overrides while aiming.
    bool HasWeaponCamera() const { return !cameraOverrideTemplateAsset.AssetGUID().empty(); }
    const Platform::Assets::AssetReference& CameraOverrideTemplateAsset() const { return cameraOverrideTemplateAsset; }
    // The recoil of a shot, none for a weapon that does not kick.
    const std::optional<Battle::RecoilParameter>& RecoilParameter() const { return recoilParameter; }
    // The motion step of the running attack.
    const MotionMovement& Movement() const { return movement; }
    bool IsAttacking() const { return attacking_.Value(); }

    Observable<bool> OnTriggerRequest() const { return onTriggerRequest; }
    Observable<WeaponTriggerParameter> OnTrigger() const { return onTrigger; }
    Observable<Unit> OnReleaseTrigger() const { return onReleaseTrigger; }
    Observable<float> OnNoise() const { return onNoise; }
    Observable<HitParameter> OnHit() const { return onHit; }
    Observable<AttackParameter> OnAttack() const { return onAttack; }
    Observable<Battle::RecoilParameter> OnRecoil() const { return onRecoil; }
    // False each time the attacking flag turns false.
    Observable<bool> OnAttackCompleted() const { return onAttackCompleted; }

    // Authored on the template.
    bool aiming = false;
    float reach = 1.0f;
    SurvivorMotionType survivorMotionType = SurvivorMotionType::None;
    WeaponAnimationType attackAnimationType = WeaponAnimationType::None;
    // Spoken by the holder as a melee motion starts.
    Sound::VoiceId voiceId = Sound::VoiceId::None;
    Platform::Assets::AssetReference cameraOverrideTemplateAsset;
    // On the weapon's template, or none for a silent equip.
    Platform::Core::Ref<Sound::SoundSource> equipSound;
    std::optional<Battle::RecoilParameter> recoilParameter;

    Subject<bool> onTriggerRequest;
    Subject<WeaponTriggerParameter> onTrigger;
    Subject<Unit> onReleaseTrigger;
    Subject<float> onNoise;

protected:
    AbstractWeapon();
    AbstractWeapon(const AbstractWeapon& other);
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    // The attacking flag; turning it false publishes on OnAttackCompleted.
    void SetAttacking(bool value);
    // Where the weapon fires from: the object's position.
    Vector3 FirePosition() const;
    // The holder speaks voiceId on this peer, when it has one and a voice controller.
    void PlayVoice();

    MotionMovement movement;
    Subject<HitParameter> onHit;
    Subject<AttackParameter> onAttack;
    Subject<Battle::RecoilParameter> onRecoil;
    Subject<bool> onAttackCompleted;

private:
    Platform::Core::Ref<CharacterBehaviour> owner_;
    std::shared_ptr<InGameWeaponItem> attachedWeaponItem_;
    bool weaponVisible_ = true;
    Platform::Reactive::ReactiveProperty<bool> attacking_{false};
    Platform::Reactive::DisposablePtr attackingSubscription_;
};

}  // namespace Orvik::Battle
