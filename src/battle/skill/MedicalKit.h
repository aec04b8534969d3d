#pragma once
#include <cstdint>

#include "src/battle/skill/AbstractWeapon.h"

namespace Orvik::Battle {

// The model of a held medical kit. A press uses the kit on its bearer when the bearer's current
// item is a kit with a use left and the bearer is injured and on the ground.
class MedicalKit : public AbstractWeapon {
public:
    MedicalKit();
    MedicalKit(const MedicalKit& other);
    ~MedicalKit() override;

    void Input(bool trigger) override;
    void Trigger(const Vector3& forward) override;
    void ReleaseTrigger() override {}
    // A kit has nothing to replay.
    void ReplicateTrigger(const Vector3&, const Vector3&, bool, std::int32_t) override {}

private:
    // Each press (false to true) asks for one trigger.
    Platform::Reactive::ReactiveProperty<bool> inputTrigger{false};
    Platform::Reactive::DisposablePtr inputSubscription_;
};

}  // namespace Orvik::Battle
