/*
 * Polls the survivor's inventory once a frame until it contains an item whose master id equals
 * that of the target record. An item already held ends the step without waiting a frame.
 */
#include "src/tutorial/battle/steps/WaitForGetItemTutorialStep.h"

#include <stdexcept>
#include <string>

#include "platform/async/CancellationToken.h"
#include "platform/async/PlayerLoopAwaits.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/skill/IInGameItem.h"
#include "src/battle/skill/InGameInventory.h"
#include "src/battle/world/AutoUnlocker.h"
#include "src/data/Exceptions.h"
#include "src/masterdata/AbstractInGameItemMasterData.h"
#include "src/network/NetworkSession.h"
#include "src/network/OrvikNetwork.h"
#include "src/tutorial/battle/steps/BattleTutorialWorld.h"
#include "src/tutorial/widgets/TutorialTaskMessage.h"

namespace Orvik::Tutorial {

Platform::Async::Task<> WaitForGetItemTutorialStep::DoStep(BattleTutorialContext& context, Platform::Async::CancellationToken ct) {
    if (!targetItem) throw std::runtime_error("WaitForGetItemTutorialStep: no item record");
    // Read once up front, so the loop compares ids only and does not touch the record again.
    const auto itemId = targetItem->Id();
    Platform::Core::Ref<Battle::CharacterBehaviour> survivor(BattleTutorialWorld::PlayerSurvivor());
    // Tested on the frame's update, this frame first.
    while (true) {
        // Tested on every pass, since the survivor can be destroyed while the step is suspended.
        if (!survivor) throw Platform::Async::OperationCanceledException("The player's survivor is gone");
        auto* inventory = survivor->Inventory;
        // A missing inventory counts as not holding the item yet, so the step keeps polling
        // instead of failing.
        if (inventory && inventory->Find([&](const Battle::IInGameItem& item) { return item.MasterId() == itemId; })) co_return;
        co_await Platform::Async::NextFrame(ct);
    }
}

}  // namespace Orvik::Tutorial
