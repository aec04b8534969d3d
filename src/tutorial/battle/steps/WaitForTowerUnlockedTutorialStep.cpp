/*
 * Reaches the battle's situation through the game server and waits for its next tower-unlocked
 * event. No tower is named, so whichever is unlocked first ends the step.
 */
#include "src/tutorial/battle/steps/WaitForTowerUnlockedTutorialStep.h"

#include <stdexcept>
#include <string>

#include "platform/async/CancellationToken.h"
#include "platform/reactive/Operators.h"
#include "src/battle/world/AutoUnlocker.h"
#include "src/battle/world/InGameSituation.h"
#include "src/data/Exceptions.h"
#include "src/network/NetworkSession.h"
#include "src/network/OrvikNetwork.h"
#include "src/network/OrvikServer.h"
#include "src/network/match/OrvikGameServer.h"
#include "src/tutorial/battle/BattleTutorialContext.h"
#include "src/tutorial/battle/steps/BattleTutorialWorld.h"
#include "src/tutorial/widgets/TutorialTaskMessage.h"

namespace Orvik::Tutorial {

Platform::Async::Task<> WaitForTowerUnlockedTutorialStep::DoStep(BattleTutorialContext& context, Platform::Async::CancellationToken ct) {
    auto* server = BattleTutorialWorld::GameServer(context);
    // A missing server and a server without a situation both come out as null here, so the one
    // check below covers both.
    auto* situation = server ? server->Situation() : nullptr;
    if (!situation) throw InvalidOperationException("WaitForTowerUnlockedTutorialStep: the battle has no situation");
    co_await situation->OnTowerUnlocked().FirstAsTask(ct);
}

}  // namespace Orvik::Tutorial
