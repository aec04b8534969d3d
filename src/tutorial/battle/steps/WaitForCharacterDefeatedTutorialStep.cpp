/*
 * Listens to the character manager's defeat events and ends at the first one that carries this
 * step's Id.
 */
#include "src/tutorial/battle/steps/WaitForCharacterDefeatedTutorialStep.h"

#include <stdexcept>
#include <string>

#include "platform/async/CancellationToken.h"
#include "platform/reactive/Operators.h"
#include "src/battle/world/AutoUnlocker.h"
#include "src/data/Exceptions.h"
#include "src/network/NetworkSession.h"
#include "src/network/OrvikNetwork.h"
#include "src/tutorial/battle/BattleTutorialCharacterManager.h"
#include "src/tutorial/battle/BattleTutorialContext.h"
#include "src/tutorial/widgets/TutorialTaskMessage.h"

namespace Orvik::Tutorial {

Platform::Async::Task<> WaitForCharacterDefeatedTutorialStep::DoStep(BattleTutorialContext& context, Platform::Async::CancellationToken ct) {
    // The id is copied into the filter, so the subscription does not reach back into the step. The
    // match is exact, and defeats of other characters leave the wait running.
    auto defeated = context.CharacterManager().OnDefeated().Where([id = Id](const std::string& which) { return which == id; }).FirstAsTask(ct);
    co_await defeated;
}

}  // namespace Orvik::Tutorial
