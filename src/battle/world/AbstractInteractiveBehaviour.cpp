/*
 * Debounces the on/off state into the object's looks. The subscription made in Start notes each
 * new state and restarts a frame countdown; Update runs the countdown down and then calls OnTurnOn
 * or OnTurnOff. CanInteract only answers whether a character may act, and TurnOn and TurnOff do
 * not ask it.
 */
#include "src/battle/world/AbstractInteractiveBehaviour.h"

#include <algorithm>

#include "src/battle/character/CharacterBehaviour.h"

namespace Orvik::Battle {

bool AbstractInteractiveBehaviour::IsPsychokinesisObject() const {
    return std::all_of(availableRoles.begin(), availableRoles.end(), [](InGameCharacterRole role) {
        return role == InGameCharacterRole::Killer || role == InGameCharacterRole::ImmortalKiller;
    });
}

bool AbstractInteractiveBehaviour::CanInteract(const CharacterBehaviour* characterBehaviour) const {
    if (!characterBehaviour) return false;
    if (isOneShot && IsOn()) return false;
    return std::find(availableRoles.begin(), availableRoles.end(), characterBehaviour->CharacterRole) !=
           availableRoles.end();
}

void AbstractInteractiveBehaviour::Start() {
    // The replayed current state is the first value to settle; it is dropped, so the object keeps
    // its placed looks.
    stateSubscription_ = isOn.Subscribe([this](bool state) {
        pendingState_ = state;
        pendingFrames_ = StateDebounceFrames;
    });
}

void AbstractInteractiveBehaviour::Update() {
    // A count of 3 drops to 2 and 1, which return here, and the third Update reaches 0 and passes
    // the state on. A new state in between starts again at 3.
    if (pendingFrames_ <= 0 || --pendingFrames_ > 0) return;
    if (!firstPassed_) {
        firstPassed_ = true;
        return;
    }
    if (pendingState_) {
        OnTurnOn();
    } else {
        OnTurnOff();
    }
}

void AbstractInteractiveBehaviour::OnDestroy() {
    if (stateSubscription_) stateSubscription_->Dispose();
    stateSubscription_.reset();
    pendingFrames_ = 0;
}

}  // namespace Orvik::Battle
