/*
 * Gives the screen its team interface by binding it to an adapter over the shared session
 * controller.
 */
#include "src/matchmaking/screen/scene/BattleMatchMakingTeamInstaller.h"

#include <memory>

#include "platform/di/DiContainer.h"
#include "src/matchmaking/BattleTeamSessionController.h"
#include "src/matchmaking/screen/scene/ControllerBattleMatchMakingTeam.h"

namespace Orvik {

void BattleMatchMakingTeamInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    container.Bind<IBattleMatchMakingTeam>()
        .FromFactory([](Platform::DI::DiContainer& c) -> std::shared_ptr<IBattleMatchMakingTeam> {
            // The controller is resolved when the adapter is made, not while bindings are written,
            // so its own binding may come later.
            return std::make_shared<ControllerBattleMatchMakingTeam>(c.Resolve<MatchMaking::BattleTeamSessionController>());
        })
        .AsSingle();
}

}  // namespace Orvik
