/*
 * Starts a bullet's flight, steps it while it lives and ends its report streams with it.
 */
#include "src/battle/skill/GunBullet.h"

#include "platform/core/Time.h"
#include "src/battle/character/CharacterBehaviour.h"

namespace Orvik::Battle {

void GunBullet::MarkFired(CharacterBehaviour* owner) {
    owner_ = owner;
    firedAt_ = Platform::Core::Time::time();
    fired_ = true;
}

void GunBullet::FixedUpdate() {
    // A bullet awaiting destruction must not hit again.
    if (fired_ && !IsDestroyRequested()) Step();
}

void GunBullet::OnDestroy() {
    onHitEffect.OnCompleted();
    onDamageReceive.OnCompleted();
}

}  // namespace Orvik::Battle
