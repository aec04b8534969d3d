#pragma once
#include <memory>

#include "src/battle/character/ICharacterBehaviourCommand.h"

namespace Orvik::Battle {

class ICharacterCommandContext;
class InGameWeaponItem;

// Ends the melee, clears the attack motion and loads a weapon item.
class LoadWeaponCommand : public ICharacterBehaviourCommand {
public:
    LoadWeaponCommand(ICharacterCommandContext& context, std::shared_ptr<InGameWeaponItem> weaponItem);
    Platform::Async::Task<> Execute() override;

    ICharacterCommandContext& Context;
    const std::shared_ptr<InGameWeaponItem> WeaponItem;
};

}  // namespace Orvik::Battle
