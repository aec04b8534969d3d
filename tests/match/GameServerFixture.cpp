/*
 * Puts a host and four clients into one room, marks the players ready and builds a small stage,
 * leaving the game server itself for the test to start. The stage is built and its id set on the
 * host's session before that start, which relies on both. SetUp and TearDown switch one
 * process-wide physics setting on and off again, and BuildStage records the spawn positions for
 * tests to compare against.
 */
#include "tests/match/GameServerFixture.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/core/LayerMask.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "src/battle/world/GameEnvironment.h"
#include "src/battle/world/NetworkInGameSituation.h"
#include "src/battle/world/NetworkPickable.h"
#include "src/battle/world/SpawnPoint.h"
#include "src/battle/world/SpawnPointGroup.h"
#include "src/network/BodyTemplates.h"

namespace Orvik::Testing {

void GameServerFixture::SetUp() {
    NetworkFixture::SetUp();
    AddShippedBodyAssets();
    // The peers' copies of a character share this process's physics.
    Platform::Physics::Physics::IgnoreLayerCollision(Platform::Core::LayerMask::Character,
                                                     Platform::Core::LayerMask::Character, true);
    peers = StartRoom("room-game-server", 4, 1, killerPeer);
    server = Server(peers);
    server->ForceSetAllPLayersReady();
    BuildStage();
    peers[0].Session()->SetStage(GameServerShippedStage, 0);
    RunFrames(3);
}

void GameServerFixture::TearDown() {
    // Subscribed lambdas may capture locals of the test body, which are gone by now, so they are
    // dropped before the network teardown could fire them.
    subscriptions.Dispose();
    Platform::Physics::Physics::IgnoreLayerCollision(Platform::Core::LayerMask::Character,
                                                     Platform::Core::LayerMask::Character, false);
    NetworkFixture::TearDown();
}

void GameServerFixture::BuildStage() {
    auto* floor = Platform::Core::GameObject::Create("GameServerFloor");
    // A box 1 high centred at -0.5 has its top at y = 0, the height of the spawn points.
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
        // Kept in the group's order: (10, 0, 20), (20, 0, 20), (30, 0, 20).
        survivorPoints.push_back(point->transform()->position());
    }
    killerSpawn = killerPoint->transform()->position();
}

}  // namespace Orvik::Testing
