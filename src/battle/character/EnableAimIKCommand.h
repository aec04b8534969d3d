#pragma once
#include "src/battle/character/ICharacterBehaviourCommand.h"

namespace Orvik::Battle {

class ICharacterCommandContext;

// Switches the body's aim IK on and waits until the body is ready to trigger: not at all
// without an aim solver, and at most one second with one.
class EnableAimIKCommand : public ICharacterBehaviourCommand {
public:
    explicit EnableAimIKCommand(ICharacterCommandContext& context);
    Platform::Async::Task<> Execute() override;

    ICharacterCommandContext& Context;
    // The longest wait for a body with an aim solver, in seconds of game time.
    static constexpr double MaxReadyWait = 1.0;
};

}  // namespace Orvik::Battle
