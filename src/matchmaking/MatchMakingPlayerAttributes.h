#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace Orvik::MatchMaking {

// The attributes one ticket player carries through the matchmaking service.
class MatchMakingPlayerAttributes {
public:
    std::string BackendId;
    bool IsKiller = false;
    std::string DisplayName;
    std::int32_t Rank = 0;

    // The attribute object as JSON text, members in the order "PlayFabId", "Role", "DisplayName",
    // "Rank"; "Role" is {"Killer":1} or {"Survivor":1}.
    std::string ToRequestObject() const;

    // Reads the attribute object the service answered (JSON text of an object). An empty or absent
    // display name reads as the default player name. Throws std::runtime_error for a missing member,
    // a "Role" that is not an object or a "Rank" that is not a 32-bit integer.
    static MatchMakingPlayerAttributes FromRequestObject(std::string_view dataObject);
};

}  // namespace Orvik::MatchMaking
