/*
 * Answers each question with a linear search of the id list, so a member without roles is neither
 * admin nor leader.
 */
#include "src/matchmaking/BattleTeamRole.h"

#include <algorithm>

namespace Orvik {

bool BattleTeamRole::IsAdmin() const { return std::find(roles_.begin(), roles_.end(), "admins") != roles_.end(); }

bool BattleTeamRole::IsLeader() const { return std::find(roles_.begin(), roles_.end(), "leader") != roles_.end(); }

}  // namespace Orvik
