/*
 * Ends the melee, waits for the default weapon to load and then records the held model, unless the
 * command was cancelled meanwhile.
 */
#include "src/battle/character/LoadDefaultWeaponCommand.h"

#include "src/battle/character/ICharacterCommandContext.h"

namespace Orvik::Battle {

LoadDefaultWeaponCommand::LoadDefaultWeaponCommand(ICharacterCommandContext& context) : Context(context) {}

Platform::Async::Task<> LoadDefaultWeaponCommand::Execute() {
    // Taken before the wait, so the later check asks the token this run started with.
    const auto token = Context.CommandCancellation();
    // The attack motion flag keeps its value here.
    Context.BodyMeleeEnd();
    co_await Context.CompositionLoadDefaultWeapon();
    if (token.IsCancellationRequested()) co_return;
    Context.RecordHeldModel();
}

}  // namespace Orvik::Battle
