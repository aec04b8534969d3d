#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/async/Task.h"
#include "platform/core/Object.h"
#include "src/matchmaking/MatchMakingSession.h"

namespace Orvik::Network {

class OrvikNetwork;

// Loads the match room and the stage on its peer at the host's command; for the stage it reports
// back to the host and waits for the host's game server.
class OrvikNetworkSceneLoader : public std::enable_shared_from_this<OrvikNetworkSceneLoader> {
public:
    static constexpr const char* MatchMakingRoomScenePath = "Assets/Orvik/Scenes/BattleMatchMakingRoom.scene";
    static constexpr const char* InGameScenePath = "Assets/Orvik/Scenes/InGameNetwork.scene";
    // Where the stage scenes live; their network objects are the placed ones.
    static constexpr const char* StageScenePrefix = "Assets/Orvik/Assets/Stages";

    explicit OrvikNetworkSceneLoader(OrvikNetwork* network);

    // None once the network is gone.
    OrvikNetwork* Network() const;

    // Opens the match room (not awaited).
    void LoadRoom(std::shared_ptr<const Orvik::MatchMaking::MatchMakingSession> matchMakingSession);
    Platform::Async::Task<> LoadStage(std::string stageId, std::int32_t variation);
    Platform::Async::Task<> LoadStageInternal(std::string stageId, std::int32_t variation);
    Platform::Async::Task<> RegisterPlacedObject();

private:
    Platform::Core::Ref<OrvikNetwork> network_;
};

}  // namespace Orvik::Network
