/*
 * Passes the mob's id to the character manager and completes without waiting on anything; the id
 * is the one SpawnMobTutorialStep gave the manager when it had the mob created.
 */
#include "src/tutorial/battle/steps/KillMobTutorialStep.h"

#include <stdexcept>
#include <string>

#include "platform/async/CancellationToken.h"
#include "src/battle/world/AutoUnlocker.h"
#include "src/data/Exceptions.h"
#include "src/network/NetworkSession.h"
#include "src/network/OrvikNetwork.h"
#include "src/tutorial/battle/BattleTutorialCharacterManager.h"
#include "src/tutorial/battle/BattleTutorialContext.h"
#include "src/tutorial/widgets/TutorialTaskMessage.h"

namespace Orvik::Tutorial {

Platform::Async::Task<> KillMobTutorialStep::DoStep(BattleTutorialContext& context, Platform::Async::CancellationToken ct) {
    context.CharacterManager().KillMob(Id);
    co_return;
}

}  // namespace Orvik::Tutorial
