#pragma once
#include <memory>

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "src/tutorial/battle/AbstractTutorialStep.h"

namespace Orvik::Tutorial {

}  // namespace Orvik::Tutorial
namespace Orvik::MasterData {
class AbstractInGameItemMasterData;
}
namespace Orvik::Tutorial {

// Waits until the player's survivor holds an item of a record.
class WaitForGetItemTutorialStep : public AbstractTutorialStep {
public:
    std::shared_ptr<const MasterData::AbstractInGameItemMasterData> targetItem;

    Platform::Async::Task<> DoStep(BattleTutorialContext& context, Platform::Async::CancellationToken ct) override;
};

}  // namespace Orvik::Tutorial
