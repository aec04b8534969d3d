/*
 * Stops the attack, waits for the weapon item to load and then records the held model, unless the
 * command was cancelled meanwhile.
 */
#include "src/battle/character/LoadWeaponCommand.h"

#include <utility>

#include "src/battle/character/ICharacterCommandContext.h"

namespace Orvik::Battle {

LoadWeaponCommand::LoadWeaponCommand(ICharacterCommandContext& context, std::shared_ptr<InGameWeaponItem> weaponItem)
    : Context(context), WeaponItem(std::move(weaponItem)) {}

Platform::Async::Task<> LoadWeaponCommand::Execute() {
    const auto token = Context.CommandCancellation();
    // Done before the wait, so a cancelled load still leaves the melee ended and the attack flag
    // cleared.
    Context.BodyMeleeEnd();
    Context.SetAttacking(false);
    co_await Context.CompositionLoadWeapon(WeaponItem);
    if (token.IsCancellationRequested()) co_return;
    Context.RecordHeldModel();
}

}  // namespace Orvik::Battle
