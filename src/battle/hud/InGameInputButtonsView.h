#pragma once
#include "platform/core/Object.h"
#include "platform/reactive/Disposables.h"
#include "src/battle/hud/ButtonActionType.h"

namespace Orvik::Battle {

class CharacterBehaviour;

// The buttons the input view shows now: which are enabled, and whether attacking is restricted.
class InGameInputButtonsView {
public:
    ~InGameInputButtonsView();

    void EnableButton(ButtonActionType actionType, bool value);
    bool IsButtonEnabled(ButtonActionType actionType) const;
    // The attack button follows the character's attack restriction from now on.
    void SetAttackRestricted(CharacterBehaviour* character);
    bool AttackRestricted() const { return attackRestricted_; }
    void DisableContextualButton() { EnableButton(ButtonActionType::Contextual, false); }
    void SetImmortalPowerRate(float rate) { immortalPowerRate_ = rate; }
    float ImmortalPowerRate() const { return immortalPowerRate_; }

private:
    ButtonActionType enabled_ = ButtonActionType::All;
    bool attackRestricted_ = false;
    float immortalPowerRate_ = 0.0f;
    Platform::Reactive::DisposablePtr restrictionSubscription_;
};

}  // namespace Orvik::Battle
