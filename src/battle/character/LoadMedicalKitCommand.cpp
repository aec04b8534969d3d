/*
 * Waits for a medical kit to load and then records the held model under the kit's id.
 */
#include "src/battle/character/LoadMedicalKitCommand.h"

#include <utility>

#include "src/battle/character/ICharacterCommandContext.h"
#include "src/battle/skill/InGameMedicalKitItem.h"

namespace Orvik::Battle {

LoadMedicalKitCommand::LoadMedicalKitCommand(ICharacterCommandContext& context,
                                             std::shared_ptr<InGameMedicalKitItem> medicalKitItem)
    : Context(context), MedicalKitItem(std::move(medicalKitItem)) {}

Platform::Async::Task<> LoadMedicalKitCommand::Execute() {
    const auto token = Context.CommandCancellation();
    // Neither the melee nor the attack motion flag is touched by a kit.
    co_await Context.CompositionLoadMedicalKit(MedicalKitItem);
    // The load may end after a cancellation; recording then would mark a model for a command that
    // no longer counts.
    if (token.IsCancellationRequested()) co_return;
    // A null kit is still recorded, with an empty id.
    Context.RecordHeldModel(MedicalKitItem ? MedicalKitItem->Id() : std::string());
}

}  // namespace Orvik::Battle
