#pragma once
#include <optional>
#include <string>

namespace Orvik::Services::Backend::Functions {

class FunctionSession;
struct PubSubLink;

// Which pub/sub groups a player may reach: a lobby channel from 0 to the title data
// "LobbyChatChannelMax" (0 when unset), and a team's group only as its member (in the groups service,
// unless the link names another rule).
class PubSubGroupRules {
public:
    static constexpr const char* LobbyChannelMaxKey = "LobbyChatChannelMax";
    // The channel the group text names (decimal digits), when it is one of the lobby's.
    static std::optional<int> LobbyChannel(FunctionSession& session, const std::string& group);
    static bool TeamMember(const PubSubLink& link, FunctionSession& session, const std::string& playerId,
                           const std::string& group);
};

}  // namespace Orvik::Services::Backend::Functions
