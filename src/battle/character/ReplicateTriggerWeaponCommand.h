/*
 * Keeps the weapon id, position, direction and chain index of one trigger fixed from construction
 * until Execute uses them.
 */
#pragma once
#include <cstdint>
#include <string>

#include "platform/math/Vector3.h"
#include "src/battle/character/ICharacterBehaviourCommand.h"

namespace Orvik::Battle {

class ICharacterCommandContext;

// Replays another peer's trigger, loading that weapon first when another is held.
class ReplicateTriggerWeaponCommand : public ICharacterBehaviourCommand {
public:
    ReplicateTriggerWeaponCommand(ICharacterCommandContext& context, std::string weaponId, Platform::Math::Vector3 position,
                                  Platform::Math::Vector3 forward, std::int32_t chainIndex);
    Platform::Async::Task<> Execute() override;

    // Execute uses this again after its awaits, so the context must outlive the running task.
    ICharacterCommandContext& Context;
    // Compared with the current weapon's id; equal ids skip the load.
    const std::string WeaponId;
    const Platform::Math::Vector3 Position;
    const Platform::Math::Vector3 Forward;
    const std::int32_t ChainIndex;
};

}  // namespace Orvik::Battle
