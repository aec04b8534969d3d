#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/reactive/Disposables.h"
#include "src/network/NetworkSession.h"
#include "src/network/OrvikNetwork.h"
#include "src/network/OrvikServer.h"
#include "src/network/match/OrvikGameServer.h"
#include "src/network/match/ServerTemplates.h"
#include "tests/network/NetworkFixture.h"

namespace Orvik::Testing {

// A shipped stage record (its rule included); the game server reads it by the session's stage id.
inline constexpr const char* GameServerShippedStage = "144b3d6a-734d-4a9e-9a1c-e61b43f298e6";

// The host (the killer's player) and four survivor clients, the battle templates registered, and a
// stage built by code: a killer point and a survivor group of three points on a floor.
class GameServerFixture : public NetworkFixture {
protected:
    void SetUp() override;
    void TearDown() override;
    virtual void BuildStage();

    // The game server started as the starter adds it once every peer has loaded.
    Network::OrvikGameServer* StartGameServer() {
        gameServer = Await(server->AddServerComponent<Network::OrvikGameServer>(), 6000).get();
        return gameServer;
    }
    void StartGame() {
        ASSERT_NE(StartGameServer(), nullptr);
        Await(gameServer->StartGame(), 6000);
    }

    std::size_t killerPeer = 0;  // the peer whose player is the killer; set before SetUp
    std::vector<MatchPeer> peers;
    Network::OrvikServer* server = nullptr;
    Network::OrvikGameServer* gameServer = nullptr;
    std::vector<Platform::Math::Vector3> survivorPoints;
    Platform::Math::Vector3 killerSpawn;
    Platform::Reactive::CompositeDisposable subscriptions;
};

}  // namespace Orvik::Testing
