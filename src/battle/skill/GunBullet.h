#pragma once
#include <array>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/physics/RaycastHit.h"
#include "platform/reactive/Subjects.h"
#include "src/battle/skill/IGunBullet.h"

namespace Orvik::Battle {

// What every bullet keeps alike: its two report streams (ended with it), its shooter, when it was
// fired, its ray-cast buffer, and a flight step run each fixed step once fired.
class GunBullet : public Platform::Core::Behaviour, public IGunBullet {
public:
    Platform::Reactive::Observable<HitParameter> OnHitEffect() const override { return onHitEffect; }
    Platform::Reactive::Observable<IDamageReceiver*> OnDamageReceive() const override { return onDamageReceive; }
    CharacterBehaviour* Owner() const { return owner_.get(); }
    bool Fired() const { return fired_; }
    // One step of the flight; the fixed step runs it, benchmarks call it directly.
    virtual void Step() = 0;

protected:
    GunBullet() = default;
    // The copy keeps the template's settings only: it is not fired.
    GunBullet(const GunBullet& other) : Behaviour(other) {}

    // Remembers the shooter and the time; the bullet steps from now on.
    void MarkFired(CharacterBehaviour* owner);
    void FixedUpdate() override;
    void OnDestroy() override;

    Platform::Reactive::Subject<HitParameter> onHitEffect;
    Platform::Reactive::Subject<IDamageReceiver*> onDamageReceive;
    std::array<Platform::Physics::RaycastHit, 16> hits_{};
    Platform::Core::Ref<CharacterBehaviour> owner_;
    float firedAt_ = 0.0f;
    bool fired_ = false;
};

}  // namespace Orvik::Battle
