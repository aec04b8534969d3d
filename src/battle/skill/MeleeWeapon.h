#pragma once
#include <cstdint>

#include "src/battle/skill/AbstractWeapon.h"

namespace Orvik::Battle {

// A weapon swung in a chain of attacks: a press of the trigger starts the next step of the chain,
// which lasts its attack time.
class MeleeWeapon : public AbstractWeapon {
public:
    MeleeWeapon() = default;
    MeleeWeapon(const MeleeWeapon& other);

    void Input(bool trigger) override;
    void Trigger(const Vector3& forward) override;
    void ReleaseTrigger() override;
    void ReplicateTrigger(const Vector3& position, const Vector3& forward, bool trigger,
                          std::int32_t chainIndex) override;
    bool IsCooldown() const override { return IsAttacking(); }

    std::int32_t ChainIndex() const { return chainIndex_; }

    // Authored on the template: seconds one step of the chain lasts, and the number of steps.
    float attackTime = 0.5f;
    std::int32_t chainCount = 1;

protected:
    void Update() override;

private:
    void StartAttack(const WeaponTriggerParameter& parameter);

    Platform::Reactive::ReactiveProperty<bool> trigger_{false};
    std::int32_t chainIndex_ = 0;
    float attackElapsed_ = 0.0f;
};

}  // namespace Orvik::Battle
