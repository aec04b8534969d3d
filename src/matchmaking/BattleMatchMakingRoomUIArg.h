#pragma once
#include <memory>

#include "platform/core/Object.h"
#include "src/matchmaking/MatchMakingSession.h"

namespace Orvik::Network {
class OrvikNetwork;
}

namespace Orvik {

// What the match room screen is opened with: the match and the network it is played on.
class BattleMatchMakingRoomUIArg {
public:
    BattleMatchMakingRoomUIArg(std::shared_ptr<const Orvik::MatchMaking::MatchMakingSession> matchMakingSession,
                               Platform::Core::Ref<Network::OrvikNetwork> orvikNetwork)
        : matchMakingSession_(std::move(matchMakingSession)), orvikNetwork_(std::move(orvikNetwork)) {}

    const std::shared_ptr<const Orvik::MatchMaking::MatchMakingSession>& MatchMakingSession() const { return matchMakingSession_; }
    // Reads as none once the network is gone.
    const Platform::Core::Ref<Network::OrvikNetwork>& OrvikNetwork() const { return orvikNetwork_; }

private:
    std::shared_ptr<const Orvik::MatchMaking::MatchMakingSession> matchMakingSession_;
    Platform::Core::Ref<Network::OrvikNetwork> orvikNetwork_;
};

}  // namespace Orvik
