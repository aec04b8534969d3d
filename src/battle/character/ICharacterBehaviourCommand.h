#pragma once
#include "platform/async/Task.h"

namespace Orvik::Battle {

// A queued piece of a character's weapon, item, skill or aiming work; run once by the command loop.
class ICharacterBehaviourCommand {
public:
    virtual ~ICharacterBehaviourCommand() = default;
    virtual Platform::Async::Task<> Execute() = 0;
};

}  // namespace Orvik::Battle
