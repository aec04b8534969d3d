#include "src/battle/character/ReplicateTriggerWeaponCommand.h"

#include <memory>
#include <utility>

#include "src/battle/character/ICharacterCommandContext.h"
#include "src/masterdata/WeaponMasterData.h"

namespace Orvik::Battle {

ReplicateTriggerWeaponCommand::ReplicateTriggerWeaponCommand(ICharacterCommandContext& context, std::string weaponId,
                                                             Platform::Math::Vector3 position,
                                                             Platform::Math::Vector3 forward, std::int32_t chainIndex)
    : Context(context), WeaponId(std::move(weaponId)), Position(position), Forward(forward), ChainIndex(chainIndex) {}

Platform::Async::Task<> ReplicateTriggerWeaponCommand::Execute() {
    const auto token = Context.CommandCancellation();
    // The current weapon record follows only the item change; a trigger only brings the model in line.
    if (WeaponId != Context.CurrentWeaponId()) {
        auto lookup = Context.GetItemMasterData(WeaponId);
        std::shared_ptr<const MasterData::AbstractInGameItemMasterData> record = co_await lookup;
        if (token.IsCancellationRequested()) co_return;
        auto weapon = std::dynamic_pointer_cast<const MasterData::WeaponMasterData>(record);
        std::shared_ptr<InGameWeaponItem> item = Context.CreateNewWeapon(std::move(weapon));
        co_await Context.CompositionLoadWeapon(item);
        if (token.IsCancellationRequested()) co_return;
    }
    // A load that attached nothing leaves nothing to replay the trigger on.
    if (Context.HasWeapon()) Context.WeaponReplicateTrigger(Position, Forward, true, ChainIndex);
}

}  // namespace Orvik::Battle
