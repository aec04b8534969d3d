#pragma once
#include <string>

#include "src/battle/character/ICharacterBehaviourCommand.h"

namespace Orvik::Battle {

class ICharacterCommandContext;

// Chooses what to load for an inventory item id; the load itself is a further command.
class ChangeCurrentItemCommand : public ICharacterBehaviourCommand {
public:
    ChangeCurrentItemCommand(ICharacterCommandContext& context, std::string itemId);
    Platform::Async::Task<> Execute() override;

    ICharacterCommandContext& Context;
    const std::string ItemId;
};

}  // namespace Orvik::Battle
