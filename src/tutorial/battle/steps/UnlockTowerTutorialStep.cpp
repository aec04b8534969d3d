/*
 * Starts an auto-unlocker on one terminal for the character the script names, then stays suspended
 * until the shared unlock helper has finished with it.
 */
#include "src/tutorial/battle/steps/UnlockTowerTutorialStep.h"

#include <stdexcept>
#include <string>

#include "platform/async/CancellationToken.h"
#include "src/battle/world/AutoUnlocker.h"
#include "src/battle/world/GameEnvironment.h"
#include "src/data/Exceptions.h"
#include "src/network/NetworkSession.h"
#include "src/network/OrvikNetwork.h"
#include "src/tutorial/battle/BattleTutorialCharacterManager.h"
#include "src/tutorial/battle/BattleTutorialContext.h"
#include "src/tutorial/battle/steps/BattleTutorialUnlock.h"
#include "src/tutorial/battle/steps/BattleTutorialWorld.h"
#include "src/tutorial/widgets/TutorialTaskMessage.h"

namespace Orvik::Tutorial {

Platform::Async::Task<> UnlockTowerTutorialStep::DoStep(BattleTutorialContext& context, Platform::Async::CancellationToken ct) {
    auto* owner = context.CharacterManager().GetCharacter(CharacterId);
    auto* terminal = LockDeviceTerminal.Get();
    auto& environment = BattleTutorialWorld::Environment();
    auto* unlocker = environment.StartAutoUnlocker(owner, terminal, context.AutoUnlockerTemplate(), UnlockSpeed);
    // Awaited, unlike in UnlockTowerByPlayerTutorialStep: this is what holds the script, and a
    // cancellation or error from the helper ends this step too.
    co_await BattleTutorialUnlock::EndAtFirstUnlock(environment, terminal, unlocker, ct);
}

}  // namespace Orvik::Tutorial
