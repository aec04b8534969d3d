#include "src/battle/world/AutoUnlocker.h"

#include "platform/core/GameObject.h"

namespace Orvik::Battle {

void AutoUnlocker::Initialize(CharacterBehaviour* owner, LockDeviceTerminal* target, float unlockSpeed) {
    owner_ = owner;
    target_ = target;
    unlockSpeed_ = unlockSpeed;
}

void AutoUnlocker::StartUnlocking() {
    if (onStartUnlock) onStartUnlock();
}

void AutoUnlocker::EndUnlocking() {
    if (onEndUnlock) onEndUnlock();
    Destroy(gameObject(), DestroyDelaySeconds);
}

}  // namespace Orvik::Battle
