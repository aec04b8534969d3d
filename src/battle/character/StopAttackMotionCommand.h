#pragma once
#include "src/battle/character/ICharacterBehaviourCommand.h"

namespace Orvik::Battle {

class ICharacterCommandContext;

// Ends the melee and the attack motion.
class StopAttackMotionCommand : public ICharacterBehaviourCommand {
public:
    explicit StopAttackMotionCommand(ICharacterCommandContext& context);
    Platform::Async::Task<> Execute() override;

    ICharacterCommandContext& Context;
};

}  // namespace Orvik::Battle
