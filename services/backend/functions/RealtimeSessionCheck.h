#pragma once
#include <string>
#include <vector>

namespace Orvik::Services::Backend::Functions {

class FunctionSession;

// A battle is what the service saw: its match id names a realtime session, which only the player
// hosting it may report, with only the players that host verified into it.
class RealtimeSessionCheck {
public:
    // Refuses "NOT_SESSION_HOST" unless the caller hosts the live session named `matchId`, and
    // "PLAYER_NOT_IN_SESSION" for a player not verified into it.
    static void Require(FunctionSession& session, const std::string& matchId, const std::vector<std::string>& playerIds);
};

}  // namespace Orvik::Services::Backend::Functions
