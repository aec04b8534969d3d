#include "src/matchmaking/BattleTeamSessionController.h"

#include "src/ui/LoadingBarrierScope.h"

namespace Orvik {

Platform::Async::Task<> BattleTeamSessionController::LeaveTeam() {
    UI::LoadingBarrierScope barrier("");
    teamJoined_ = false;
    co_return;
}

}  // namespace Orvik
