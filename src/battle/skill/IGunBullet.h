#pragma once
#include "platform/math/Vector3.h"
#include "platform/reactive/Observable.h"
#include "src/battle/skill/HitParameter.h"

namespace Orvik::Battle {

class CharacterBehaviour;
class IDamageReceiver;

// A projectile a gun spawns per shot: it flies by itself and tells what it hit and whom it reached.
class IGunBullet {
public:
    virtual ~IGunBullet() = default;
    virtual void Fire(CharacterBehaviour* owner, const Platform::Math::Vector3& forward) = 0;
    virtual Platform::Reactive::Observable<HitParameter> OnHitEffect() const = 0;
    virtual Platform::Reactive::Observable<IDamageReceiver*> OnDamageReceive() const = 0;
    // Seconds the bullet flies at most.
    virtual float LifeTime() const = 0;
    // How far from where it is fired it can reach a receiver in its life.
    virtual float Reach() const = 0;
};

}  // namespace Orvik::Battle
