#pragma once
#include "platform/math/Vector3.h"
#include "src/battle/character/ICharacterBehaviourCommand.h"

namespace Orvik::Battle {

class ICharacterCommandContext;

// Pulls or releases the held weapon's trigger, aimed with assistance for the local player.
class TriggerWeaponCommand : public ICharacterBehaviourCommand {
public:
    TriggerWeaponCommand(ICharacterCommandContext& context, bool isTriggered);
    Platform::Async::Task<> Execute() override;

    ICharacterCommandContext& Context;
    const bool IsTriggered;

    // The direction of the shot or swing.
    Platform::Math::Vector3 Direction() const;
};

}  // namespace Orvik::Battle
