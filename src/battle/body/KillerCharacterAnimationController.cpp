/*
 * Adds three killer actions to the floating controller and registers them, with the inherited
 * ones, in AllActions. The public methods just start the matching action.
 */
#include "src/battle/body/KillerCharacterAnimationController.h"

namespace Orvik::Battle {

namespace {

// Makes a separate action object, so that a cloned controller does not share action state with its
// template; an unset action stays null.
std::shared_ptr<CharacterAnimationAction> KillerCopyOf(const std::shared_ptr<CharacterAnimationAction>& action) {
    return action ? std::make_shared<CharacterAnimationAction>(*action) : nullptr;
}

}  // namespace

KillerCharacterAnimationController::KillerCharacterAnimationController(const KillerCharacterAnimationController& other)
    : FloaterCharacterAnimationController(other),
      catchAction(KillerCopyOf(other.catchAction)),
      possessionAction(KillerCopyOf(other.possessionAction)),
      psychologyAction(KillerCopyOf(other.psychologyAction)) {}

// The list takes the pointers as they are now, so an action assigned later would not be in it.
void KillerCharacterAnimationController::Awake() {
    // Unlike a floating mob's, the killer's pose is replayed on remote peers.
    AllActions = {catchAction, possessionAction, psychologyAction, quietIdleAction, quietStartAction, quietEndAction,
                  dyingAction, idleAction,       damageAction,     skillAction,     poseAction};
}

void KillerCharacterAnimationController::Catch() { StartAction(catchAction, true); }
void KillerCharacterAnimationController::Possession() { StartAction(possessionAction, true); }
void KillerCharacterAnimationController::Psychology() { StartAction(psychologyAction, false); }

}  // namespace Orvik::Battle
