#pragma once
#include <string>

#include "src/battle/character/ICharacterBehaviourCommand.h"

namespace Orvik::Battle {

class ICharacterCommandContext;

// Invokes the character's skill of one master id, when it holds one.
class InvokeSkillCommand : public ICharacterBehaviourCommand {
public:
    InvokeSkillCommand(ICharacterCommandContext& context, std::string skillMasterId);
    Platform::Async::Task<> Execute() override;

    ICharacterCommandContext& Context;
    const std::string SkillMasterId;
};

}  // namespace Orvik::Battle
