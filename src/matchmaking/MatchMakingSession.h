#pragma once
#include <optional>
#include <string>
#include <vector>

#include "src/data/PlayerRole.h"

namespace Orvik {

// One player of a match as matchmaking found it.
struct MatchMakingPlayer {
    std::string PlayerId;  // backend player id
    SharedModels::PlayerRole Role = SharedModels::PlayerRole::Survivor;
};

// The outcome of matchmaking handed to the network layer.
struct MatchMakingSession {
    bool IsHost = false;      // this peer creates the room
    std::string RoomId;       // the realtime session name
    std::string QueueName;
    std::string MatchId;
    // The match's players, in the order of its player map.
    std::vector<MatchMakingPlayer> Players;

    // The first player whose role is killer.
    std::optional<std::string> KillerPlayerId() const {
        for (const auto& player : Players)
            if (player.Role == SharedModels::PlayerRole::Killer) return player.PlayerId;
        return std::nullopt;
    }
    bool HasPlayer(const std::string& playerId) const {
        for (const auto& player : Players)
            if (player.PlayerId == playerId) return true;
        return false;
    }
};

}  // namespace Orvik
