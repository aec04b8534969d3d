/*
 * Ends the script's current task by handing over to the context and waiting for it, with the
 * play's token passed on so that cancelling the play reaches this wait too.
 */
#include "src/tutorial/battle/steps/AchieveTaskTutorialStep.h"

#include <stdexcept>
#include <string>

#include "platform/async/CancellationToken.h"
#include "src/battle/world/AutoUnlocker.h"
#include "src/data/Exceptions.h"
#include "src/network/NetworkSession.h"
#include "src/network/OrvikNetwork.h"
#include "src/tutorial/battle/BattleTutorialContext.h"
#include "src/tutorial/widgets/TutorialTaskMessage.h"

namespace Orvik::Tutorial {

Platform::Async::Task<> AchieveTaskTutorialStep::DoStep(BattleTutorialContext& context, Platform::Async::CancellationToken ct) {
    co_await context.AchieveTask(ct);
}

}  // namespace Orvik::Tutorial
