#pragma once
#include <memory>

#include "platform/async/Task.h"
#include "src/matchmaking/BattleMatchMakingUIArg.h"

namespace Orvik {

// The player's battle team as its backend group session. Until the team screens exist the player
// is never in a team; the team session overrides these with its own state.
class BattleTeamSessionController {
public:
    virtual ~BattleTeamSessionController() = default;

    // The player belongs to a battle team.
    virtual bool AnyTeamJoined() const { return false; }
    // Leaves the battle team behind a loading barrier.
    virtual Platform::Async::Task<> LeaveTeam();
    // The matchmaking argument of the player's last matchmaking; null before any.
    virtual std::shared_ptr<const BattleMatchMakingUIArg> CurrentMatchMakingSceneArg() const { return currentMatchMakingSceneArg_; }

    void SetCurrentMatchMakingSceneArg(std::shared_ptr<const BattleMatchMakingUIArg> arg) { currentMatchMakingSceneArg_ = std::move(arg); }

private:
    std::shared_ptr<const BattleMatchMakingUIArg> currentMatchMakingSceneArg_;
};

}  // namespace Orvik
