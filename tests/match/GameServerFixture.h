#pragma once
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/LayerMask.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/reactive/Disposables.h"
#include "src/battle/world/GameEnvironment.h"
#include "src/battle/world/NetworkInGameSituation.h"
#include "src/battle/world/NetworkPickable.h"
#include "src/battle/world/SpawnPoint.h"
#include "src/battle/world/SpawnPointGroup.h"
#include "src/network/BodyTemplates.h"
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
    void SetUp() override {
        NetworkFixture::SetUp();
        Battle::NetworkInGameSituation::RegisterTemplate();
        Battle::NetworkPickable::RegisterTemplate();
        Network::ServerTemplates::Register();
        for (const auto& body : Network::BodyTemplates::Entries()) AddCatalogAsset(body.address, "GameObject");
        std::ifstream shipped(ORVIK_SOURCE_DIR "/assets/AddressableCatalog.json");
        const auto catalog = nlohmann::json::parse(shipped);
        for (const auto& asset : catalog["assets"])
            if (asset["type"] == "AnimatorController") AddCatalogAsset(asset["address"], "AnimatorController", asset["file"]);
        // The peers' copies of a character share this process's physics.
        Platform::Physics::Physics::IgnoreLayerCollision(Platform::Core::LayerMask::Character,
                                                         Platform::Core::LayerMask::Character, true);
        peers = StartRoom("room-game-server", 4);
        server = Server(peers);
        server->ForceSetAllPLayersReady();
        BuildStage();
        peers[0].Session()->SetStage(GameServerShippedStage, 0);
        RunFrames(3);
    }
    void TearDown() override {
        subscriptions.Dispose();
        Platform::Physics::Physics::IgnoreLayerCollision(Platform::Core::LayerMask::Character,
                                                         Platform::Core::LayerMask::Character, false);
        NetworkFixture::TearDown();
        Network::ServerTemplates::Unregister();
        Battle::NetworkPickable::UnregisterTemplate();
        Battle::NetworkInGameSituation::UnregisterTemplate();
    }

    virtual void BuildStage() {
        auto* floor = Platform::Core::GameObject::Create("GameServerFloor");
        floor->transform()->SetPosition({0, -0.5f, 0});
        floor->AddComponent<Platform::Physics::BoxCollider>()->SetSize({400, 1, 400});
        auto* world = Platform::Core::GameObject::Create("GameServerWorld");
        world->AddComponent<Battle::GameEnvironment>();
        auto* killerPoint = Platform::Core::GameObject::Create("KillerPoint", world->transform());
        killerPoint->transform()->SetPosition({-30, 0, 0});
        killerPoint->AddComponent<Battle::SpawnPoint>()->targetRole = Battle::InGameCharacterRole::Killer;
        auto* groupObject = Platform::Core::GameObject::Create("SurvivorGroup", world->transform());
        auto* group = groupObject->AddComponent<Battle::SpawnPointGroup>();
        group->targetRole = Battle::InGameCharacterRole::Survivor;
        for (int i = 0; i < 3; ++i) {
            auto* point = Platform::Core::GameObject::Create("SurvivorPoint" + std::to_string(i), groupObject->transform());
            point->transform()->SetPosition({10.0f * static_cast<float>(i + 1), 0, 20});
            group->spawnPoints.emplace_back(point->transform());
            survivorPoints.push_back(point->transform()->position());
        }
        killerSpawn = killerPoint->transform()->position();
    }

    // The game server started as the starter adds it once every peer has loaded.
    Network::OrvikGameServer* StartGameServer() {
        gameServer = Await(server->AddServerComponent<Network::OrvikGameServer>(), 6000).get();
        return gameServer;
    }
    void StartGame() {
        ASSERT_NE(StartGameServer(), nullptr);
        Await(gameServer->StartGame(), 6000);
    }

    std::vector<MatchPeer> peers;
    Network::OrvikServer* server = nullptr;
    Network::OrvikGameServer* gameServer = nullptr;
    std::vector<Platform::Math::Vector3> survivorPoints;
    Platform::Math::Vector3 killerSpawn;
    Platform::Reactive::CompositeDisposable subscriptions;
};

}  // namespace Orvik::Testing
