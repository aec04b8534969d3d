#include "src/battle/character/InvokeSkillCommand.h"

#include <utility>

#include "src/battle/character/ICharacterCommandContext.h"

namespace Orvik::Battle {

InvokeSkillCommand::InvokeSkillCommand(ICharacterCommandContext& context, std::string skillMasterId)
    : Context(context), SkillMasterId(std::move(skillMasterId)) {}

Platform::Async::Task<> InvokeSkillCommand::Execute() {
    // The skill checks its owner's life, its uses and its cool time itself.
    Context.InvokeSkill(SkillMasterId);
    co_return;
}

}  // namespace Orvik::Battle
