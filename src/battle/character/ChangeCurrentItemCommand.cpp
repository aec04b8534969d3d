#include "src/battle/character/ChangeCurrentItemCommand.h"

#include <utility>

#include "src/battle/character/ICharacterCommandContext.h"

namespace Orvik::Battle {

ChangeCurrentItemCommand::ChangeCurrentItemCommand(ICharacterCommandContext& context, std::string itemId)
    : Context(context), ItemId(std::move(itemId)) {}

Platform::Async::Task<> ChangeCurrentItemCommand::Execute() {
    if (!Context.HasInventory() || ItemId.empty()) {
        Context.LoadDefaultWeapon();
        co_return;
    }
    // An id the inventory does not hold, or an item of another kind, loads nothing.
    InventoryItemLookup found = Context.FindInventoryItem(ItemId);
    if (found.Weapon)
        Context.LoadWeapon(std::move(found.Weapon));
    else if (found.MedicalKit)
        Context.LoadMedicalKit(std::move(found.MedicalKit));
}

}  // namespace Orvik::Battle
