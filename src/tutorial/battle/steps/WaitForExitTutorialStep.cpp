/*
 * Suspends on the exit event of the player's survivor and ends at its first occurrence.
 */
#include "src/tutorial/battle/steps/WaitForExitTutorialStep.h"

#include <stdexcept>
#include <string>

#include "platform/async/CancellationToken.h"
#include "platform/reactive/Operators.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/world/AutoUnlocker.h"
#include "src/data/Exceptions.h"
#include "src/network/NetworkSession.h"
#include "src/network/OrvikNetwork.h"
#include "src/tutorial/battle/steps/BattleTutorialWorld.h"
#include "src/tutorial/widgets/TutorialTaskMessage.h"

namespace Orvik::Tutorial {

Platform::Async::Task<> WaitForExitTutorialStep::DoStep(BattleTutorialContext& context, Platform::Async::CancellationToken ct) {
    // The survivor is looked up once, when the step starts; the token is what ends the wait if the
    // exit never comes.
    co_await BattleTutorialWorld::PlayerSurvivor()->OnExit().FirstAsTask(ct);
}

}  // namespace Orvik::Tutorial
