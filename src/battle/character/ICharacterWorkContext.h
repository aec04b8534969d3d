#pragma once
#include <string>

#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"

namespace Orvik::Battle {

class CharacterBehaviour;
class CharacterBehaviourHealingTarget;
class IInGameProgressView;
class InGameCharacterInput;
class ItemBoxBehaviour;
class LockDeviceBehaviour;

// The character as the unlocking, unboxing and healing states see it: as the one at work and as
// the one being healed. The character implements it.
class ICharacterWorkContext {
public:
    virtual ~ICharacterWorkContext() = default;

    // ---- the one at work ----
    virtual bool WorkControlEnabled() const = 0;
    virtual const InGameCharacterInput& WorkInput() const = 0;
    virtual void WorkDoNotMove(float deltaTime) = 0;
    virtual void WorkHideWeapon() = 0;
    virtual void WorkShowWeapon() = 0;
    virtual void WorkDisableAimIK() = 0;
    // Asks the host, through the character's origin peer, to end the work.
    virtual void WorkCancel() = 0;
    virtual bool WorkContextualTargetIsCharacter() const = 0;
    // The start and end events the host's tasks follow.
    virtual void WorkStartUnlocking(LockDeviceBehaviour* lockDevice) = 0;
    virtual void WorkEndUnlocking(LockDeviceBehaviour* lockDevice) = 0;
    virtual void WorkStartUnboxing(ItemBoxBehaviour* itemBox) = 0;
    virtual void WorkEndUnboxing(bool unlocked) = 0;
    virtual void WorkStartHealing(CharacterBehaviour* target) = 0;
    virtual void WorkEndHealing(CharacterBehaviour* target) = 0;
    // The HUD's bars; none outside a battle scene that has them.
    virtual IInGameProgressView* WorkFindProgressBar() const = 0;
    virtual IInGameProgressView* WorkFindTaskProgression() const = 0;
    virtual void WorkHideInventoryView() = 0;

    // ---- the one being healed ----
    virtual CharacterBehaviour* WorkCharacter() = 0;
    virtual bool WorkIsDeadOrDying() const = 0;
    virtual bool WorkIsJumping() const = 0;
    virtual std::string WorkPlayerName() const = 0;
    // Never null for a character.
    virtual CharacterBehaviourHealingTarget* WorkHealingTarget() const = 0;
    // Fires when it fires a replicated weapon, changes its item or starts an active skill.
    virtual Platform::Reactive::Observable<Platform::Reactive::Unit> OnWorkTargetActing() const = 0;
};

}  // namespace Orvik::Battle
