#include "src/battle/world/AutoUnlocker.h"

#include "platform/core/GameObject.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/world/LockDeviceTerminal.h"

namespace Orvik::Battle {

void AutoUnlocker::Initialize(CharacterBehaviour* owner, LockDeviceTerminal* target, float unlockSpeed) {
    owner_ = owner;
    target_ = target;
    unlockSpeed_ = unlockSpeed;
}

CharacterBehaviour* AutoUnlocker::Owner() const { return owner_.get(); }

LockDeviceTerminal* AutoUnlocker::Target() const { return target_.get(); }

void AutoUnlocker::StartUnlocking() {
    if (onStartUnlock) onStartUnlock();
}

void AutoUnlocker::EndUnlocking() {
    if (onEndUnlock) onEndUnlock();
    Destroy(gameObject(), DestroyDelaySeconds);
}

}  // namespace Orvik::Battle
