/*
 * Runs one battle with five clients, each in its own engine, then shuts one engine down and checks
 * what the other four still hold of its character. StartBattle builds the stage in each engine,
 * connects the clients one after another, waits until each counts five players, and then starts
 * the game server on the host. After that the character is followed by its network id alone:
 * CharacterOf takes it from the host's player list, and Holds looks it up through each client's
 * own runner.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/realtime/NetworkObject.h"
#include "platform/realtime/NetworkRunner.h"
#include "src/battle/assembly/BodyKindBuilders.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/character/NetworkCharacter.h"
#include "src/battle/hud/BattleHud.h"
#include "src/battle/hud/result/BattleResultScene.h"
#include "src/battle/assembly/BattleEffectTemplates.h"
#include "src/battle/world/GameEnvironment.h"
#include "src/battle/world/SpawnPoint.h"
#include "src/battle/world/SpawnPointGroup.h"
#include "src/battle/assembly/BrainTemplates.h"
#include "src/battle/world/ai/tasks/BehaviorTreeTasks.h"
#include "src/matchmaking/MatchMakingSession.h"
#include "src/network/BodyTemplates.h"
#include "src/network/NetworkPlayer.h"
#include "src/network/NetworkScenes.h"
#include "src/network/NetworkSession.h"
#include "src/network/OrvikNetwork.h"
#include "src/network/OrvikNetworkFactory.h"
#include "src/network/OrvikNetworkSceneLoader.h"
#include "src/network/OrvikServer.h"
#include "src/network/RoomRequest.h"
#include "src/network/match/MatchScenes.h"
#include "src/network/match/OrvikGameServer.h"
#include "src/settings/GameSetting.h"
#include "src/settings/MatchMakingQueue.h"
#include "tests/testing/ClientsFixture.h"

namespace Orvik::Testing {
namespace {

using Platform::Core::GameObject;
using Platform::Core::Ref;

// One number from 0 to 4 names a client everywhere: its engine, its place in networks, and the
// index given to Session, Entity and PlayerId.
constexpr int Players = 5;
constexpr int Host = 0;  // the killer's client hosts
// A shipped stage record (its rule included); the game server reads it by the session's stage id.
constexpr const char* LeaverStage = "144b3d6a-734d-4a9e-9a1c-e61b43f298e6";

// A killer and four survivors, each client in its own engine, in one battle the host's game server
// runs on a stage built by code (a floor, the killer's point and three survivor points).
class LeaverCopyTest : public ClientsFixture {
protected:
    // Templates and scenes built by code get a catalog entry without a file. The assets read from
    // the shipped catalog further down pass their file too.
    void BeforeBoot() override {
        Network::NetworkScenes::Register();
        Network::MatchScenes::Register();
        Battle::BattleHud::Install();
        Battle::BodyKindBuilders::Install();
        Battle::BehaviorTreeTasks::Register();
        Battle::BrainTemplates::Register();
        Battle::BattleEffectTemplates::Register();
        for (const auto& effect : Battle::BattleEffectTemplates::Addresses()) AddCatalogAsset(effect, "GameObject");
        AddCatalogAsset(Network::OrvikNetworkFactory::Path, "GameObject");
        AddCatalogAsset(Network::NetworkScenes::ServerTemplate, "GameObject");
        AddCatalogAsset(Network::OrvikNetworkSceneLoader::MatchMakingRoomScenePath, "Scene");
        AddCatalogAsset(Network::OrvikNetworkSceneLoader::InGameScenePath, "Scene");
        AddCatalogAsset(Battle::BattleResultScene::ScenePath, "Scene");
        for (const auto& body : Network::BodyTemplates::Entries()) AddCatalogAsset(body.address, "GameObject");
        for (const auto& brain : Battle::BrainTemplates::Entries()) AddCatalogAsset(brain.address, "GameObject");
        // Only the five types tested below are taken over, so scenes and bodies in the shipped
        // catalog do not join the entries made above. If the file cannot be read, parse throws
        // here and no battle starts with half a catalog.
        std::ifstream shipped(ORVIK_SOURCE_DIR "/assets/AddressableCatalog.json");
        const auto catalog = nlohmann::json::parse(shipped);
        for (const auto& asset : catalog["assets"])
            if (asset["type"] == "AnimatorController" || asset["type"] == "AnimatorOverrideController" ||
                asset["type"] == "BehaviorTree" || asset["type"] == "CueSheet" || asset["type"] == "TimelineAsset")
                AddCatalogAsset(asset["address"], asset["type"], asset["file"]);
    }
    // The clients' engines go first, while the registrations still stand. Those undone here then
    // go in the reverse of the order in which BeforeBoot made them.
    void TearDown() override {
        ClientsFixture::TearDown();
        Battle::BattleEffectTemplates::Unregister();
        Battle::BrainTemplates::Unregister();
        Battle::BodyKindBuilders::Uninstall();
        Battle::BattleHud::Uninstall();
        Network::MatchScenes::Unregister();
        Network::NetworkScenes::Unregister();
    }

    // Builds into whichever engine is current, so it has to be called through In, once for each
    // client.
    static void BuildStage() {
        auto* floor = GameObject::Create("LeaverFloor");
        // The box is 1 high and its object sits at y -0.5, so its top lies at y 0, the height of
        // the spawn points. It reaches 200 to each side, well past the points at x -30 to 30.
        floor->transform()->SetPosition({0, -0.5f, 0});
        floor->AddComponent<Platform::Physics::BoxCollider>()->SetSize({400, 1, 400});
        auto* world = GameObject::Create("LeaverWorld");
        world->AddComponent<Battle::GameEnvironment>();
        auto* killerPoint = GameObject::Create("KillerPoint", world->transform());
        killerPoint->transform()->SetPosition({-30, 0, 0});
        killerPoint->AddComponent<Battle::SpawnPoint>()->targetRole = Battle::InGameCharacterRole::Killer;
        auto* groupObject = GameObject::Create("SurvivorGroup", world->transform());
        auto* group = groupObject->AddComponent<Battle::SpawnPointGroup>();
        group->targetRole = Battle::InGameCharacterRole::Survivor;
        for (int i = 0; i < 3; ++i) {
            auto* point = GameObject::Create("SurvivorPoint" + std::to_string(i), groupObject->transform());
            // i = 0, 1, 2 gives x = 10, 20, 30, all at z 20. The group finds its points through
            // spawnPoints, so each one is added to that list as well as placed under the group.
            point->transform()->SetPosition({10.0f * static_cast<float>(i + 1), 0, 20});
            group->spawnPoints.emplace_back(point->transform());
        }
    }

    // Each client gets its own match object, but the match id, the room id and the list of players
    // are the same in all five, so they ask for one room. Only the session and the host flag
    // differ.
    std::shared_ptr<const Network::RoomRequest> RequestFor(int client) {
        auto queue = MatchMakingQueue::FromJson(R"({"queueName":"TestQueue"})", "TestQueue");
        auto match = std::make_shared<MatchMaking::MatchMakingSession>(Session(client), queue, client == Host);
        match->SetMatchId("match-leaver-room");
        match->SetRoomId("leaver-room");
        for (int i = 0; i < Players; ++i) {
            auto role = i == Host ? MatchMaking::MatchMakingPlayer::PlayerRole::Killer : MatchMaking::MatchMakingPlayer::PlayerRole::Survivor;
            match->AddPlayer(std::make_shared<MatchMaking::MatchMakingPlayer>(Entity(i), PlayerId(i), role));
        }
        return std::make_shared<const Network::RoomRequest>(Session(client), match, 0, 1, Players);
    }

    // Every client in the room, the host first, until each sees every player.
    void StartBattle() {
        // All engines and their stages exist before the first client connects. The clients are
        // named Killer and Survivor1 to Survivor4.
        for (int i = 0; i < Players; ++i) AddClient(i == Host ? "Killer" : "Survivor" + std::to_string(i));
        for (int i = 0; i < Players; ++i) In(i, [] { BuildStage(); });
        for (int i = 0; i < Players; ++i) {
            auto request = RequestFor(i);
            // Awaited one at a time from client 0, so the host has its room before a survivor asks
            // for it, and networks[i] belongs to client i. The lambda borrows request, which
            // outlives the wait.
            networks.emplace_back(AwaitIn(i, [&] { return Network::OrvikNetworkFactory::ConnectToRoom(request); }, 2400));
            ASSERT_TRUE(networks.back()) << "client " << i << " did not connect";
        }
        ASSERT_TRUE(RunUntil(
            [&] {
                // Each client's own list is read inside its own engine, because a player the host
                // already knows may not have reached the others yet.
                for (int i = 0; i < Players; ++i) {
                    auto* session = networks[i] ? networks[i]->Session() : nullptr;
                    if (!session || In(i, [&] { return session->Players().size(); }) != static_cast<std::size_t>(Players)) return false;
                }
                return true;
            },
            2400));
        auto* server = networks[Host]->Server();
        ASSERT_NE(server, nullptr);
        In(Host, [&] {
            // Marks everyone ready from the host, so no client has to report it. The stage must be
            // set before the game server is added, as that server reads its stage id from the
            // session.
            server->ForceSetAllPLayersReady();
            networks[Host]->Session()->SetStage(LeaverStage, 0);
        });
        RunFrames(3);
        gameServer = AwaitIn(Host, [&] { return server->AddServerComponent<Network::OrvikGameServer>(); }, 6000).get();
        ASSERT_NE(gameServer, nullptr);
        AwaitIn(Host, [&] { return gameServer->StartGame(); }, 6000);
    }

    // The network id of the client's main character, as the host gave it.
    Platform::Realtime::NetworkId CharacterOf(int client) {
        // Players are matched by their id text, so the order of the session's list does not
        // matter. A player who is not listed, or has no character object yet, yields a default id,
        // which the test rejects with IsValid.
        return In(Host, [&] {
            for (auto* player : networks[Host]->Session()->Players())
                if (player->PlayerId.Get().ToString() == PlayerId(client))
                    if (auto* object = player->MainCharacterObject.Get()) return object->Id();
            return Platform::Realtime::NetworkId{};
        });
    }
    // The client's copy of that character, alive and shown.
    bool Holds(int client, Platform::Realtime::NetworkId id) {
        // A copy counts only when the runner knows it, it is not being destroyed, it is active,
        // and its behaviour is initialized. Any gap in that chain gives false, so a copy still
        // loading reads the same as one that is gone.
        return In(client, [&] {
            auto* runner = networks[client] ? networks[client]->Runner() : nullptr;
            auto* object = runner ? runner->FindObject(id) : nullptr;
            if (!object || object->gameObject()->IsDestroyRequested() || !object->gameObject()->activeInHierarchy()) return false;
            auto* character = object->GetComponent<Battle::NetworkCharacter>();
            return character && character->CharacterBehaviour() && character->CharacterBehaviour()->IsInitialized();
        });
    }

    std::vector<Ref<Network::OrvikNetwork>> networks;
    Network::OrvikGameServer* gameServer = nullptr;
};

// A survivor's player quits the game: its character, a bot on the host now, stays on every other
// player's screen until its dying time has passed, and goes everywhere when it dies.
TEST_F(LeaverCopyTest, AQuittersCharacterStaysSeenByTheOthersUntilItDies) {
    StartBattle();
    // Must not be Host, since that engine runs the game server and the bot.
    constexpr int Leaver = 2;
    // Taken while the player is still in the session. Every later lookup needs only this id.
    const auto leaver = CharacterOf(Leaver);
    ASSERT_TRUE(leaver.IsValid());
    const std::vector<int> others{0, 1, 3, 4};
    // Without this start state, a copy that never loaded would look like one lost after the leave.
    ASSERT_TRUE(RunUntil(
        [&] {
            for (int i : others)
                if (!Holds(i, leaver)) return false;
            return true;
        },
        1200))
        << "every player holds a loaded copy";

    // Its application ends as a closed window ends it: the whole engine goes.
    EngineOf(Leaver).Shutdown();
    // The clock starts at the shutdown, so the wait for the bot below counts towards the dying
    // time.
    const double left = Now();
    ASSERT_TRUE(RunUntil(
        [&] {
            return In(Host, [&] {
                auto* object = networks[Host]->Runner()->FindObject(leaver);
                auto* character = object ? object->GetComponent<Battle::NetworkCharacter>() : nullptr;
                return character && character->IsBot.Get();
            });
        },
        600))
        << "the host makes it a bot";
    const double dyingTime = GameSetting::DisconnectionDyingTimeInSeconds();
    // Stops one second early, so the death itself cannot fail the check: with a dying time of 30
    // s, copies are required until 29 s after the leave.
    while (Now() - left < dyingTime - 1.0) {
        for (int i : others) ASSERT_TRUE(Holds(i, leaver)) << "client " << i << " lost it " << Now() - left << " s after the leave";
        RunFrames(30);
    }
    // It dies at its time, and goes from every screen.
    EXPECT_TRUE(RunUntil(
        [&] {
            // All four must have lost it in the same check. A copy that is only hidden counts as
            // gone too, as Holds asks for an active object.
            for (int i : others)
                if (Holds(i, leaver)) return false;
            return true;
        },
        60 * 8));
}

}  // namespace
}  // namespace Orvik::Testing
