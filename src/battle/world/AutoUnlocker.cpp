/*
 * Carries an automatic unlock from start to end. Initialize comes first and stores the owner,
 * terminal and speed; StartUnlocking fires its hook and tells the HUD view which device is being
 * unlocked, and EndUnlocking passes that same view a null device before the object is destroyed
 * after a delay.
 */
#include "src/battle/world/AutoUnlocker.h"

#include "platform/core/GameObject.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/hud/SceneSearch.h"
#include "src/battle/world/IAutoUnlockerView.h"
#include "src/battle/world/LockDeviceBehaviour.h"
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
    auto* owner = Owner();
    if (!owner || !owner->ControlEnabled()) return;
    for (auto* view : SceneSearch::FindAll<IAutoUnlockerView>(true)) {
        // The weak reference needs the Object behind the interface. survivorsView_ is a raw
        // pointer, so it is used only while survivorsViewObject_ still holds.
        auto* object = dynamic_cast<const Platform::Core::Object*>(view);
        if (!object) continue;
        survivorsViewObject_ = object;
        survivorsView_ = view;
        break;
    }
    auto* terminal = Target();
    if (survivorsViewObject_) survivorsView_->ShowAutoUnlocker(Label, terminal ? terminal->LockDevice() : nullptr);
}

void AutoUnlocker::EndUnlocking() {
    if (onEndUnlock) onEndUnlock();
    if (survivorsViewObject_) survivorsView_->ShowAutoUnlocker(Label, nullptr);
    survivorsViewObject_.reset();
    Destroy(gameObject(), DestroyDelaySeconds);
}

}  // namespace Orvik::Battle
