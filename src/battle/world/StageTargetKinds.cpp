/*
 * Fills two static hooks on CharacterBehaviour with functions that find a target's concrete type
 * by dynamic_cast, and sets both back to null on removal.
 */
#include "src/battle/world/StageTargetKinds.h"

#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/world/ItemBoxBehaviour.h"
#include "src/battle/world/LockDeviceTerminal.h"
#include "src/battle/world/PickableBehaviour.h"

namespace Orvik::Battle {

void StageTargetKinds::Install() {
    CharacterBehaviour::StageTargetKindOf = [](const IContextualActionTarget* target) {
        // A null target fails both casts and ends as None; a target of neither type is Other.
        if (dynamic_cast<const LockDeviceTerminal*>(target)) return ContextualTargetKind::LockDeviceTerminal;
        if (dynamic_cast<const ItemBoxBehaviour*>(target)) return ContextualTargetKind::ItemBox;
        return target ? ContextualTargetKind::Other : ContextualTargetKind::None;
    };
    // The flag is separate from the returned item, so a pickable whose item is null can still be
    // told from a target that is not a pickable.
    CharacterBehaviour::PickableItemOf = [](IContextualActionTarget* target, bool& isPickable) {
        auto* pickable = dynamic_cast<PickableBehaviour*>(target);
        isPickable = pickable != nullptr;
        return pickable ? pickable->ItemMasterData() : PickableBehaviour::ItemMaster{};
    };
}

void StageTargetKinds::Uninstall() {
    CharacterBehaviour::StageTargetKindOf = nullptr;
    CharacterBehaviour::PickableItemOf = nullptr;
}

}  // namespace Orvik::Battle
