#pragma once
#include "src/battle/character/ICharacterBehaviourCommand.h"

namespace Orvik::Battle {

class ICharacterCommandContext;

// Switches the body's aim IK off and waits one frame.
class DisableAimIKCommand : public ICharacterBehaviourCommand {
public:
    explicit DisableAimIKCommand(ICharacterCommandContext& context);
    Platform::Async::Task<> Execute() override;

    ICharacterCommandContext& Context;
};

}  // namespace Orvik::Battle
