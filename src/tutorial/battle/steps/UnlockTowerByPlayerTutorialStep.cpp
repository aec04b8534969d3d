/*
 * Starts an auto-unlocker on each listed terminal, owned by the player's survivor, and finishes
 * without waiting for any of them. An empty list makes the step a no-op, apart from the survivor
 * and environment lookups.
 */
#include "src/tutorial/battle/steps/UnlockTowerByPlayerTutorialStep.h"

#include <stdexcept>
#include <string>

#include "platform/async/CancellationToken.h"
#include "src/battle/world/AutoUnlocker.h"
#include "src/battle/world/GameEnvironment.h"
#include "src/battle/world/LockDeviceBehaviour.h"
#include "src/data/Exceptions.h"
#include "src/network/NetworkSession.h"
#include "src/network/OrvikNetwork.h"
#include "src/tutorial/battle/BattleTutorialContext.h"
#include "src/tutorial/battle/steps/BattleTutorialUnlock.h"
#include "src/tutorial/battle/steps/BattleTutorialWorld.h"
#include "src/tutorial/widgets/TutorialTaskMessage.h"

namespace Orvik::Tutorial {

Platform::Async::Task<> UnlockTowerByPlayerTutorialStep::DoStep(BattleTutorialContext& context, Platform::Async::CancellationToken ct) {
    auto* owner = BattleTutorialWorld::PlayerSurvivor();
    auto& environment = BattleTutorialWorld::Environment();
    for (const auto& reference : LockDeviceTerminal) {
        auto* terminal = reference.Get();
        auto* unlocker = environment.StartAutoUnlocker(owner, terminal, context.AutoUnlockerTemplate(), UnlockSpeed);
        // Not awaited, so the next terminal starts at once and the script moves on. The step's
        // token is handed over because the task can outlive this call.
        BattleTutorialUnlock::EndAtFirstUnlock(environment, terminal, unlocker, ct).Forget();
    }
    co_return;
}

}  // namespace Orvik::Tutorial
