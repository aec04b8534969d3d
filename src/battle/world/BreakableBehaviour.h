#pragma once
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/reactive/Observable.h"
#include "src/battle/character/IDamageReceiver.h"
#include "src/utils/GhostValue.h"

namespace Platform::Effects {
class ParticleSystem;
}

namespace Orvik::Sound {
class SoundSource;
}

namespace Orvik::Battle {

// A stage object that takes damage like a character and breaks at 0 HP. The attacking peer's
// prediction may show it broken ahead of the host; only the host's damage breaks it for good.
class BreakableBehaviour : public Platform::Core::Behaviour, public IDamageReceiver {
public:
    BreakableBehaviour() = default;
    // The template's settings; the copy's HP are its own.
    BreakableBehaviour(const BreakableBehaviour& other)
        : Behaviour(other),
          maxHp(other.maxHp),
          modelRoot(other.modelRoot),
          colliderRoot(other.colliderRoot),
          onBreakSE(other.onBreakSE),
          onBreakFX(other.onBreakFX) {}
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    std::int32_t maxHp = 1;
    Platform::Core::GameObject* modelRoot = nullptr;
    Platform::Core::GameObject* colliderRoot = nullptr;
    // Optional.
    Orvik::Sound::SoundSource* onBreakSE = nullptr;
    Platform::Effects::ParticleSystem* onBreakFX = nullptr;

    // ---- IDamageReceiver
    void TakeGhostDamage(std::int32_t value) override;
    // The damage asked for, also when less HP was left; 0 once broken.
    std::int32_t TakeActualDamage(std::int32_t value) override;
    void TakeTimeUpDamage(std::int32_t /*value*/) override {}
    std::int32_t ActualHp() const override { return hp.ActualValue.Value(); }
    void Attacked(CharacterBehaviour* /*from*/) override {}
    bool IsDamageReceivable(const CharacterBehaviour* /*from*/) const override { return !broken_; }
    Platform::Core::Transform* DamageReceiverTransform() const override { return transform(); }
    Platform::Core::GameObject* DamageReceiverObject() const override { return gameObject(); }

    std::int32_t GhostHp() const { return hp.Value.Value(); }
    void SetGhostHp(std::int32_t value) { hp.Value.SetValue(value); }
    void SetActualHp(std::int32_t value) { hp.ActualValue.SetValue(value); }
    bool Broken() const { return broken_; }
    // Later changes of the actual HP only.
    Platform::Reactive::Observable<std::int32_t> OnActualHpChanged() const { return hp.OnActualValueChanged(); }
    // Follows the host's HP.
    void ReplicateHp(std::int32_t value) { TakeActualDamage(ActualHp() - value); }

protected:
    void Awake() override;

private:
    // The prediction hides the model only: colliders stay until the host confirms the break, so an
    // unconfirmed hit leaves nothing walkable-through.
    void PlayGhostBreakLooks();
    void PlayBreakLooks();

    Orvik::Utils::GhostValue<std::int32_t> hp;
    bool broken_ = false;
};

}  // namespace Orvik::Battle
