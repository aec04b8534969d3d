/*
 * Spawns the item that the game settings give as treasure through the game server module and waits
 * for the spawn; without that module it logs an error and completes normally, so the script is not
 * stopped.
 */
#include "src/tutorial/battle/steps/SpawnTreasureTutorialStep.h"

#include <stdexcept>
#include <string>

#include "platform/async/CancellationToken.h"
#include "platform/core/Debug.h"
#include "src/battle/world/AutoUnlocker.h"
#include "src/data/Exceptions.h"
#include "src/network/NetworkSession.h"
#include "src/network/OrvikNetwork.h"
#include "src/network/OrvikServer.h"
#include "src/network/match/OrvikGameServer.h"
#include "src/settings/GameSetting.h"
#include "src/tutorial/battle/BattleTutorialContext.h"
#include "src/tutorial/battle/steps/BattleTutorialWorld.h"
#include "src/tutorial/widgets/TutorialTaskMessage.h"

namespace Orvik::Tutorial {

Platform::Async::Task<> SpawnTreasureTutorialStep::DoStep(BattleTutorialContext& context, Platform::Async::CancellationToken ct) {
    auto* server = BattleTutorialWorld::GameServer(context);
    if (!server) {
        Platform::Core::Debug::LogError("GameServer is not found.");
        co_return;
    }
    // At is resolved only here, so a path that leads nowhere throws only when there is a game
    // server.
    co_await server->SpawnItem(GameSetting::TreasureMasterData(), At.Get()->position(), 1, 1, false);
}

}  // namespace Orvik::Tutorial
