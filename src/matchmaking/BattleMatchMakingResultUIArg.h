#pragma once
#include <memory>
#include <vector>

namespace Orvik {

class RoomPlayer;

// What the line-up overlay opens with: the matched players in the order the matchmaking screen built
// them, and the seconds that building them took.
class BattleMatchMakingResultUIArg {
public:
    std::vector<std::shared_ptr<RoomPlayer>> RoomPlayers;
    float RemainedTimeGap = 0.0f;
};

}  // namespace Orvik
