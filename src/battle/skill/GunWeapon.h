#pragma once
#include <cstdint>

#include "src/battle/skill/AbstractWeapon.h"

namespace Orvik::Battle {

// A weapon that fires shots along its aim while the trigger is held, one per cool time, each
// using up one bullet of the attached item; an empty gun does not fire.
class GunWeapon : public AbstractWeapon {
public:
    GunWeapon();
    GunWeapon(const GunWeapon& other);

    void Input(bool trigger) override { heldTrigger_ = trigger; }
    void Trigger(const Vector3& forward) override;
    void ReleaseTrigger() override;
    void ReplicateTrigger(const Vector3& position, const Vector3& forward, bool trigger,
                          std::int32_t chainIndex) override;
    bool IsCooldown() const override { return coolTime_ > 0.0f; }
    bool HeldTrigger() const { return heldTrigger_; }
    float CoolTime() const { return coolTime_; }

    // Authored on the template: seconds between shots, and the layers a shot hits.
    float coolTimeSeconds = 0.2f;
    int hitLayerMask = ~0;

protected:
    void Update() override;

private:
    // Casts the shot and tells what it hit.
    void Fire(const Vector3& position, const Vector3& forward);

    bool heldTrigger_ = false;
    bool requesting_ = false;
    float coolTime_ = 0.0f;
};

}  // namespace Orvik::Battle
