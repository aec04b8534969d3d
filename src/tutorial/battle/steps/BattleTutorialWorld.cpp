/*
 * Static lookups from a tutorial step into the running battle: the game server is reached through
 * the context and is null when that has no server, while the environment and the player's survivor
 * start from the global instance and throw, so callers use them without a null check.
 */
#include "src/tutorial/battle/steps/BattleTutorialWorld.h"

#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/world/AutoUnlocker.h"
#include "src/battle/world/GameEnvironment.h"
#include "src/data/Exceptions.h"
#include "src/network/NetworkSession.h"
#include "src/network/OrvikNetwork.h"
#include "src/network/OrvikServer.h"
#include "src/network/match/OrvikGameServer.h"
#include "src/tutorial/battle/BattleTutorialContext.h"
#include "src/tutorial/widgets/TutorialTaskMessage.h"

namespace Orvik::Tutorial {

Network::OrvikGameServer* BattleTutorialWorld::GameServer(const BattleTutorialContext& context) {
    auto* server = context.OrvikServer();
    if (!server) return nullptr;
    return server->GetServerComponent<Network::OrvikGameServer>().get();
}

Battle::GameEnvironment& BattleTutorialWorld::Environment() {
    auto* environment = Battle::GameEnvironment::Instance();
    if (!environment) throw InvalidOperationException("The battle has no game environment");
    return *environment;
}

Battle::CharacterBehaviour* BattleTutorialWorld::PlayerSurvivor() {
    // Null entries are skipped, and the first match in list order wins even if more survivors have
    // control enabled.
    for (auto* survivor : Environment().Survivors())
        if (survivor && survivor->ControlEnabled()) return survivor;
    throw InvalidOperationException("Sequence contains no matching element: no survivor the player controls");
}

}  // namespace Orvik::Tutorial
