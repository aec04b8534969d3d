#pragma once
#include <string>

namespace Orvik::Profile {

// Which player another player's profile screen shows.
class OtherPlayerProfileUIArg {
public:
    explicit OtherPlayerProfileUIArg(std::string playerId) : PlayerId(std::move(playerId)) {}

    std::string PlayerId;  // backend id
};

}  // namespace Orvik::Profile
