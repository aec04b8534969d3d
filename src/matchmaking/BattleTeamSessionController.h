#pragma once
#include <memory>

#include "platform/async/Task.h"
#include "src/matchmaking/BattleMatchMakingUIArg.h"

namespace Orvik {

// The player's battle team as its backend group session. Until the team screens exist it only keeps
// what they set: whether the player is in a team, and the last matchmaking argument.
class BattleTeamSessionController {
public:
    virtual ~BattleTeamSessionController() = default;

    // The player belongs to a battle team.
    virtual bool AnyTeamJoined() const { return teamJoined_; }
    // Leaves the battle team behind a loading barrier.
    virtual Platform::Async::Task<> LeaveTeam();
    // The matchmaking argument of the player's last matchmaking; null before any.
    virtual std::shared_ptr<const BattleMatchMakingUIArg> CurrentMatchMakingSceneArg() const { return currentMatchMakingSceneArg_; }

    void SetTeamJoined(bool joined) { teamJoined_ = joined; }
    void SetCurrentMatchMakingSceneArg(std::shared_ptr<const BattleMatchMakingUIArg> arg) { currentMatchMakingSceneArg_ = std::move(arg); }

private:
    bool teamJoined_ = false;
    std::shared_ptr<const BattleMatchMakingUIArg> currentMatchMakingSceneArg_;
};

}  // namespace Orvik
