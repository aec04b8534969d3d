#pragma once
#include "src/battle/skill/WeaponTriggerParameter.h"
#include "src/battle/character/ICharacterBehaviourCommand.h"

namespace Orvik::Battle {

class ICharacterCommandContext;

// Plays the body's attack motion for a weapon trigger.
class PlayAttackMotionCommand : public ICharacterBehaviourCommand {
public:
    PlayAttackMotionCommand(ICharacterCommandContext& context, WeaponTriggerParameter triggerParameter);
    Platform::Async::Task<> Execute() override;

    ICharacterCommandContext& Context;
    const WeaponTriggerParameter TriggerParameter;
};

}  // namespace Orvik::Battle
