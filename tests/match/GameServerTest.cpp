/*
 * Starts the game server in a room of five peers and checks how it brings in players, placed
 * objects and bots, which modules a game start adds, and what dropped players and host pauses lead
 * to. Tests that need a placed object or a listener set it up before the start, since the start is
 * what picks it up. All peers run in one engine on one clock, so waits are counted in frames and
 * times on different peers can be compared directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/assets/TemplateRegistry.h"
#include "platform/core/Debug.h"
#include "platform/realtime/NetworkObject.h"
#include "src/battle/world/RockBehaviour.h"
#include "src/battle/world/SplinePath.h"
#include "src/network/PlacedNetworkObjectTool.h"
#include "platform/core/Transform.h"
#include "platform/realtime/NetworkRunner.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/character/NetworkCharacter.h"
#include "src/masterdata/StageMasterData.h"
#include "src/network/IServerComponent.h"
#include "src/network/NetworkPlayer.h"
#include "src/network/match/OrvikGameLogicServer.h"
#include "src/network/match/OrvikGameScoringServer.h"
#include "src/network/match/OrvikGameTaskServer.h"
#include "src/settings/GameSetting.h"
#include "tests/match/GameServerFixture.h"

namespace Orvik::Testing {
namespace {

using Platform::Core::LogType;
using Platform::Reactive::Unit;

// Notes when each character reaches the server's modules, on the engine's clock.
class GameServerProbe : public Network::IServerComponent {
public:
    explicit GameServerProbe(Platform::Core::Engine* engine) : engine_(engine) {}
    Platform::Async::Task<> OnStart(Network::OrvikServer&) override { co_return; }
    void FixedUpdate() override {}
    // Appends in order of arrival, so neighbouring entries give the time between two entrances.
    void OnCharacterAdd(Network::AbstractNetworkCharacter* character) override {
        added.emplace_back(character, engine_->clock().Now());
    }
    void OnCharacterRemove(Network::AbstractNetworkCharacter*) override {}
    void Dispose() override {}
    std::vector<std::pair<Network::AbstractNetworkCharacter*, double>> added;

private:
    Platform::Core::Engine* engine_;
};

class GameServerTest : public GameServerFixture {
protected:
    double Now() const { return engine->clock().Now(); }
};

// Height is ignored. The tolerance of 0.2 is far below the 10 between neighbouring survivor
// points, so a character at the wrong point cannot pass.
bool GameServerNear(Platform::Math::Vector3 a, Platform::Math::Vector3 b) {
    return std::abs(a.x - b.x) < 0.2f && std::abs(a.z - b.z) < 0.2f;
}

// The killer (the host's player, first in the server's order) enters at its point, the four
// survivors at the group's points 0, 1, 2 and 0 again, each 0.5 s after the one before; every peer
// hears that the game server is ready 0.5 s after the last.
TEST_F(GameServerTest, ThePlayersEnterAtTheirPointsHalfASecondApart) {
    // The probe joins before the game server starts, so it sees the first character too; the ready
    // subscriptions are made early for the same reason.
    auto probe = std::make_shared<GameServerProbe>(engine.get());
    Await(server->AddServerComponentInstance(probe));
    std::vector<double> ready;
    for (const auto& peer : peers)
        subscriptions.Add(peer.Session()->OnGameServerReady().Subscribe([&](Unit) { ready.push_back(Now()); }));
    ASSERT_NE(StartGameServer(), nullptr);
    ASSERT_TRUE(RunUntil([&] { return ready.size() == peers.size(); }));

    auto characters = gameServer->MainCharacters();
    ASSERT_EQ(characters.size(), 5u);
    const std::vector<Platform::Math::Vector3> expected = {killerSpawn, survivorPoints[0], survivorPoints[1], survivorPoints[2],
                                                           survivorPoints[0]};
    // One index serves the characters, the expected points and the server's players, so this also
    // checks that the lists share one order.
    for (std::size_t i = 0; i < characters.size(); ++i) {
        EXPECT_TRUE(GameServerNear(characters[i]->CharacterBehaviour()->transform()->position(), expected[i])) << i;
        EXPECT_EQ(server->FindPlayerFromCharacter(characters[i]), server->NetworkPlayers()[i].second.get()) << i;
    }
    ASSERT_EQ(probe->added.size(), 5u);
    // The 1e-6 absorbs rounding in the clock. With entrances at 0, 0.5, 1, 1.5 and 2 s, the first
    // ready signal must come at 2.5 s or later, but before 2.6 s.
    for (std::size_t i = 1; i < probe->added.size(); ++i)
        EXPECT_GE(probe->added[i].second - probe->added[i - 1].second, 0.5 - 1e-6) << i;
    EXPECT_GE(ready.front() - probe->added.back().second, 0.5 - 1e-6);
    EXPECT_LT(ready.front() - probe->added.back().second, 0.6);
    EXPECT_TRUE(log->Contains("OrvikGameServer Started"));
    EXPECT_NE(gameServer->Situation(), nullptr);
    ASSERT_NE(gameServer->StageMasterData(), nullptr);
    EXPECT_EQ(gameServer->StageMasterData()->Id(), GameServerShippedStage);
}

// A rock placed in the stage is spawned on the network and rolls along its related object's path.
TEST_F(GameServerTest, APlacedRockIsSpawnedWithItsRelatedPath) {
    auto* related = Platform::Core::GameObject::Create("GameServerRockPath");
    auto* path = related->AddComponent<Battle::SplinePath>();
    path->points = {{0, 0, 0}, {5, 0, 0}};
    Network::PlacedNetworkObjectTool::Info record;
    record.Template = Platform::Assets::TemplateRegistry::Find(Battle::RockBehaviour::TemplateAddress)();
    record.Position = {3, 0, 3};
    record.Rotation = Platform::Math::Quaternion::identity();
    record.RelatedObject = related;
    // The record has to be in the stage before the start, which spawns it.
    Platform::Core::GameObject::Create("GameServerPlaced")->AddComponent<Network::PlacedNetworkObjectTool>()->SetPlacedObjects({record});

    ASSERT_NE(StartGameServer(), nullptr);
    std::vector<Battle::RockBehaviour*> rocks;
    for (auto* go : engine->AllGameObjects()) {
        auto* rock = go->GetComponent<Battle::RockBehaviour>();
        auto* object = go->GetComponent<Platform::Realtime::NetworkObject>();
        // The clients' copies of the rock live in the same engine, so the host's runner is matched
        // to count the rock once.
        if (rock && object && object->Runner() == peers[0].network->Runner()) rocks.push_back(rock);
    }
    ASSERT_EQ(rocks.size(), 1u);
    // Pointer equality: the rock uses the component on the related object itself, not a copy of
    // its points.
    EXPECT_EQ(rocks[0]->Path(), path);
}

// A character standing in the stage before the start plays as a bot and joins the server's list.
TEST_F(GameServerTest, ASceneCharacterBecomesARegisteredBot) {
    auto original = Platform::Assets::TemplateRegistry::Find(Network::ServerTemplates::NetworkCharacterTemplate)();
    auto* object = peers[0].network->Runner()->Spawn(original.get(), {0, 0, -20}, Platform::Math::Quaternion::identity());
    Platform::Core::Ref<Battle::NetworkCharacter> placed(object->GetComponent<Battle::NetworkCharacter>());
    RunFrames(5);
    ASSERT_TRUE(placed);
    // Spawning alone leaves the flag false, so the true seen later comes from the server's start.
    EXPECT_FALSE(placed->IsBot.Get());
    ASSERT_NE(StartGameServer(), nullptr);
    ASSERT_TRUE(placed);
    EXPECT_TRUE(placed->IsBot.Get());
    auto characters = server->Characters();
    ASSERT_FALSE(characters.empty());
    // The placed character is registered ahead of the five entering players, and MainCharacters
    // does not count it.
    EXPECT_EQ(characters.front(), placed.get());
    EXPECT_EQ(gameServer->MainCharacters().size(), 5u);
}

// The game start adds the logic, task and scoring modules in that order, after the game server.
TEST_F(GameServerTest, TheGameStartAddsTheModulesInOrder) {
    StartGame();
    std::vector<std::string> order;
    // Modules of other types add nothing to the list, while a second copy of one of these four
    // would make the comparison fail.
    for (const auto& module : server->Components()) {
        if (std::dynamic_pointer_cast<Network::OrvikGameServer>(module)) order.push_back("server");
        if (std::dynamic_pointer_cast<Network::OrvikGameLogicServer>(module)) order.push_back("logic");
        if (std::dynamic_pointer_cast<Network::OrvikGameTaskServer>(module)) order.push_back("tasks");
        if (std::dynamic_pointer_cast<Network::OrvikGameScoringServer>(module)) order.push_back("scoring");
    }
    EXPECT_EQ(order, (std::vector<std::string>{"server", "logic", "tasks", "scoring"}));
}

// A player who drops leaves a bot behind, which dies the dying time later.
TEST_F(GameServerTest, ADroppedPlayersCharacterTurnsBotAndDiesLater) {
    StartGame();
    // With the killer on peer 0, index 2 in the server's order is the player of peers[2], which is
    // shut down below.
    auto* character = gameServer->MainCharacters()[2];
    Platform::Core::Ref<Battle::NetworkCharacter> kept(character);
    Platform::Core::Ref<Battle::NetworkCharacter> other(gameServer->MainCharacters()[1]);
    std::vector<Battle::CharacterStateType> states;
    subscriptions.Add(character->CharacterBehaviour()->OnStateChanged().Subscribe(
        [&](Battle::CharacterStateType state) { states.push_back(state); }));
    peers[2].network->Shutdown();
    ASSERT_TRUE(RunUntil([&] { return kept && kept->IsBot.Get(); }, 600));
    // Time is counted from when the bot flag is seen. With a dying time of 10 s, the bot must
    // still be alive at 9.5 s and then die within the next 120 frames.
    double dropped = Now();
    const double dyingTime = GameSetting::DisconnectionDyingTimeInSeconds();
    ASSERT_TRUE(RunUntil([&] { return Now() - dropped >= dyingTime - 0.5; }, 2000));
    ASSERT_TRUE(kept);
    auto hp = kept->CharacterBehaviour()->ActualHp();
    EXPECT_TRUE(std::find(states.begin(), states.end(), Battle::CharacterStateType::Dead) == states.end());
    EXPECT_GT(hp, 0);
    ASSERT_TRUE(RunUntil([&] { return !states.empty() && states.back() == Battle::CharacterStateType::Dead; }, 120));
    // The others stay as they were.
    ASSERT_TRUE(other);
    EXPECT_FALSE(other->IsBot.Get());
}

// The bot of a dropped player is spared when the game server goes before its dying time.
TEST_F(GameServerTest, ADroppedPlayersBotIsSparedWhenTheServerGoesFirst) {
    StartGame();
    Platform::Core::Ref<Battle::NetworkCharacter> kept(gameServer->MainCharacters()[1]);
    peers[1].network->Shutdown();
    ASSERT_TRUE(RunUntil([&] { return kept && kept->IsBot.Get(); }, 600));
    auto hp = kept->CharacterBehaviour()->ActualHp();
    // DestroyComponent takes the module as the list holds it, so the raw pointer is first matched
    // to its entry. The loop stops there rather than walk on through a list the call may have
    // changed.
    for (const auto& module : server->Components())
        if (module.get() == gameServer) {
            server->DestroyComponent(module);
            break;
        }
    // The cast drops a fraction before the multiplication: a dying time of 10.5 s gives 12 * 60 =
    // 720 frames, or 12 s, still more than a second past it.
    RunFrames(static_cast<int>(GameSetting::DisconnectionDyingTimeInSeconds() + 2) * 60);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->CharacterBehaviour()->ActualHp(), hp);
}

struct GameServerPauseCase {
    const char* name;
    std::vector<double> pauses;  // seconds, with 1 s of play between them
    int shutDownAfter;           // 1-based pause after whose end the network goes; 0: never
};
// GoogleTest finds this overload by argument type and prints the case's name instead of its bytes.
void PrintTo(const GameServerPauseCase& c, std::ostream* os) { *os << c.name; }


class GameServerPauseTest : public GameServerTest, public ::testing::WithParamInterface<GameServerPauseCase> {};

// The host's own pauses: one long pause or too many short ones end the battle for everyone.
TEST_P(GameServerPauseTest, TheHostsPausesShutTheNetworkDown) {
    StartGame();
    bool shutDown = false;
    subscriptions.Add(peers[0].network->OnShutdownAsObservable().Subscribe([&](Unit) { shutDown = true; }));
    int ended = 0;
    for (double pause : GetParam().pauses) {
        RunFrames(60);
        engine->ApplicationPause(true);
        // Adding 0.5 before the cast rounds to the nearest frame: 4.5 s becomes 270.5, then 270.
        RunFrames(static_cast<int>(pause * 60 + 0.5));
        engine->ApplicationPause(false);
        RunFrames(2);
        ++ended;
        // With shutDownAfter at 4 the flag must be false after pauses 1 to 3 and true after the
        // fourth; with 0 it must stay false throughout.
        EXPECT_EQ(shutDown, GetParam().shutDownAfter != 0 && ended >= GetParam().shutDownAfter) << "after pause " << ended;
        if (shutDown) break;
    }
}

// The cases bound the rule from both sides: a single 4.5 s pause is survived where 5 s is not, and
// three pauses adding up to 10.5 s are survived where four of 4 s are not. The names become part
// of the test names, so they must be unique and use only letters and digits.
INSTANTIATE_TEST_SUITE_P(Pauses, GameServerPauseTest,
                         ::testing::Values(GameServerPauseCase{"FourOfFourSeconds", {4, 4, 4, 4}, 4},
                                           GameServerPauseCase{"OneOfFiveSeconds", {5}, 1},
                                           GameServerPauseCase{"ShortPauses", {4.5, 3, 3}, 0}),
                         [](const ::testing::TestParamInfo<GameServerPauseCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Orvik::Testing
