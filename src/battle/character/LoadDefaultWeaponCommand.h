#pragma once
#include "src/battle/character/ICharacterBehaviourCommand.h"

namespace Orvik::Battle {

class ICharacterCommandContext;

// Ends the melee and loads the default weapon.
class LoadDefaultWeaponCommand : public ICharacterBehaviourCommand {
public:
    explicit LoadDefaultWeaponCommand(ICharacterCommandContext& context);
    Platform::Async::Task<> Execute() override;

    ICharacterCommandContext& Context;
};

}  // namespace Orvik::Battle
