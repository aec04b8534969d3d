#pragma once
#include <memory>
#include <string>

#include "platform/async/Task.h"
#include "src/network/IServerComponent.h"
#include "src/remoteapi/ExecuteAzureCloudScriptResult.h"

namespace Orvik {
namespace MatchMaking {
class MatchMakingSession;
}
}

namespace Orvik::Network {

class NetworkSession;
class OrvikServer;

// Starts a matchmade battle on the host once the players are fixed: the stage on every peer, the
// backend's record of the start, the game server, the opening and the game start. A start that
// cannot go on waits until every peer has loaded, tells the clients to leave and shuts the network
// down, so no client waits for a game server that never comes.
class OrvikGameStarterServer : public IServerComponent {
public:
    OrvikGameStarterServer(std::shared_ptr<const Orvik::MatchMaking::MatchMakingSession> matchMakingSession, std::string stageId);

    const std::shared_ptr<const Orvik::MatchMaking::MatchMakingSession>& MatchMakingSession() const { return matchMakingSession_; }
    const std::string& StageId() const { return stageId_; }

    Platform::Async::Task<> OnStart(OrvikServer& server) override;
    void FixedUpdate() override {}
    void OnCharacterAdd(AbstractNetworkCharacter*) override {}
    void OnCharacterRemove(AbstractNetworkCharacter*) override {}
    void Dispose() override {}

private:
    Platform::Async::Task<RemoteAPI::ExecuteAzureCloudScriptResult> RecordStartBattle(OrvikServer& server,
                                                                                      NetworkSession& session);
    Platform::Async::Task<> StartAfterLoad(OrvikServer& server, NetworkSession& session);

    std::shared_ptr<const Orvik::MatchMaking::MatchMakingSession> matchMakingSession_;
    std::string stageId_;
};

}  // namespace Orvik::Network
