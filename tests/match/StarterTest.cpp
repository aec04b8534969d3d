/*
 * Runs the match starter in a room of three peers and checks what it sends to StartBattle and how
 * the room winds down when the start fails. SetUp starts the room, picks the stage and subscribes
 * while no starter exists yet, so the notices of the start are not missed. A test then calls
 * Answer, next AddStarter, and runs until the recorded state shows the outcome. Entries in
 * shutDown and finished carry the load count of their moment, which turns the order of loading and
 * leaving into strings that can be compared.
 */
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/scenes/SceneRegistry.h"
#include "src/battle/world/GameEnvironment.h"
#include "platform/reactive/Disposables.h"
#include "platform/reactive/Unit.h"
#include "platform/realtime/NetworkRunner.h"
#include "services/backend/BackendService.h"
#include "services/backend/CloudFunctionRegistry.h"
#include "src/matchmaking/MatchMakingSession.h"
#include "src/network/NetworkPlayer.h"
#include "src/network/NetworkSession.h"
#include "src/network/OrvikNetwork.h"
#include "src/network/OrvikServer.h"
#include "src/network/match/OrvikGameStarterServer.h"
#include "tests/network/NetworkFixture.h"

namespace Orvik::Testing {
namespace {

using Network::OrvikGameStarterServer;
using Platform::Core::LogType;
using Platform::Reactive::Unit;
using Platform::Realtime::PlayerRef;
using Services::Backend::CloudFunctionAnswer;
using Services::Backend::CloudFunctionContext;
using Services::Backend::CloudFunctionError;

// A room of the host and two clients with its stage chosen; "StartBattle" answers as each test
// says and keeps the arguments it was called with.
class StarterTest : public NetworkFixture {
protected:
    // A shipped stage whose scene is only an environment: every peer loads it, and a game server
    // finds no spawn point on it.
    static constexpr const char* StarterStage = "1b1e8b2c-ef50-4740-80c1-8f2707e1c70a";
    static constexpr const char* StarterStageScene = "Assets/Orvik/Scenes/Stages/OldSchool";

    // The scene builder and the catalogue entry share one address, so both must change together.
    // The builder creates nothing but the environment, which is what the NoSpawnPoint case below
    // relies on.
    void BeforeBoot() override {
        Platform::Scenes::SceneRegistry::Register(StarterStageScene, [] {
            Platform::Core::GameObject::Create("GameEnvironment")->AddComponent<Battle::GameEnvironment>();
        });
        AddCatalogAsset(StarterStageScene, "Scene");
    }
    // The base SetUp comes first because the room is started on what it prepares. The stage is set
    // on the host's session, with a few frames run before any test adds its starter.
    void SetUp() override {
        NetworkFixture::SetUp();
        peers = StartRoom("room-starter", 2);
        peers[0].Session()->SetStage(StarterStage, 0);
        RunFrames(3);
        subscriptions.Add(peers[0].network->OnShutdownAsObservable().Subscribe([this](Unit) {
            // The count is read when the notice arrives, not when subscribing: a host that goes
            // down after two of three loads would leave "host@2".
            shutDown.push_back("host@" + std::to_string(loadedAtHost));
        }));
        for (std::size_t i = 1; i < peers.size(); ++i) {
            // The name is copied into the handler, which runs long after this loop has ended.
            subscriptions.Add(peers[i].Session()->OnSessionFinished().Subscribe([this, name = peers[i].name](Unit) {
                finished.push_back(name + "@" + std::to_string(loadedAtHost));
            }));
        }
        // The host's session gives one notice for each peer that has loaded, the host included, so
        // the count ends at 3 in this room.
        subscriptions.Add(peers[0].Session()->OnStageLoaded().Subscribe([this](PlayerRef) { ++loadedAtHost; }));
    }
    // The handlers write to this fixture's lists, so they are dropped before the base class takes
    // the network down; otherwise the teardown's own shut-downs could still add entries.
    void TearDown() override {
        subscriptions.Dispose();
        NetworkFixture::TearDown();
    }
    // Call this before AddStarter, so that the function is there when the starter asks for it. The
    // answer is captured by value because the registered function outlives this call.
    void Answer(std::function<CloudFunctionAnswer(CloudFunctionContext&)> answer) {
        backend->Functions().RegisterFunction("StartBattle", [this, answer](CloudFunctionContext& context) {
            // Recording comes before answering, so the arguments are kept even when the answer
            // throws, as in the FunctionFailure case.
            arguments = context.argument;
            caller = context.playerId;
            return answer(context);
        });
    }
    // The match gets a queue and ids of its own, which the start record must repeat. Forget leaves
    // the adding unawaited: the starter makes its progress in the frames the test runs afterwards.
    void AddStarter() {
        auto queue = MatchMakingQueue::FromJson(R"({"queueName":"queue-starter"})", "queue-starter");
        auto match = std::make_shared<MatchMaking::MatchMakingSession>(nullptr, queue, true);
        match->SetMatchId("match-starter");
        match->SetRoomId("room-starter");
        Server(peers)->AddServerComponentInstance(std::make_shared<OrvikGameStarterServer>(match, StarterStage)).Forget();
    }

    // The host is at index 0 and the clients follow.
    std::vector<MatchPeer> peers;
    Platform::Reactive::CompositeDisposable subscriptions;
    int loadedAtHost = 0;
    std::vector<std::string> shutDown;
    std::vector<std::string> finished;
    // Starts as JSON null and stays so until StartBattle is called, which lets a test wait for the
    // call by checking is_null.
    nlohmann::json arguments;
    std::string caller;
};

// The name becomes the last part of the test's name, so it must be unique and made of letters,
// digits or underscores. The cause is a piece of text expected in an error log entry, not the full
// message.
struct StarterFailureCase {
    const char* name;
    std::function<CloudFunctionAnswer(CloudFunctionContext&)> answer;
    const char* cause;
};
// GoogleTest finds this through the argument's namespace and prints the case by name instead of
// dumping its bytes.
void PrintTo(const StarterFailureCase& c, std::ostream* os) { *os << c.name; }


// StarterTest already is a GoogleTest fixture, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class StarterFailureTest : public StarterTest, public ::testing::WithParamInterface<StarterFailureCase> {};

// Whatever keeps the battle from starting, the clients are told to leave once every peer has
// loaded the stage, then the host's network goes; nobody waits for a game server that never comes.
TEST_P(StarterFailureTest, AStartThatCannotGoOnShutsEveryPeerDownOnceAllHaveLoaded) {
    Answer(GetParam().answer);
    AddStarter();
    // Both lists are awaited, since the clients' notices and the host's shut-down arrive
    // separately.
    ASSERT_TRUE(RunUntil([&] { return shutDown.size() == 1 && finished.size() == 2; }, 3000));
    // Both clients heard the shut-down after all three peers had loaded; then the host went.
    EXPECT_EQ(finished, (std::vector<std::string>{"client1@3", "client2@3"}));
    EXPECT_EQ(shutDown.front(), "host@3");
    // The first text is common to all the failures; the second tells whether this case failed for
    // its own reason.
    EXPECT_TRUE(log->Contains(LogType::Error, "the battle does not start"));
    EXPECT_TRUE(log->Contains(LogType::Error, GetParam().cause));
}

// The first four cases fail at the StartBattle answer. The last one gets past it with Ok and fails
// later, when the game server is to start, so it covers the other way into the same shut-down.
INSTANTIATE_TEST_SUITE_P(
    Answers, StarterFailureTest,
    ::testing::Values(
        StarterFailureCase{"ErrorStatus", [](CloudFunctionContext&) { return CloudFunctionAnswer::Error("NOT_SESSION_HOST"); },
                           "NOT_SESSION_HOST"},
        StarterFailureCase{"EmptyStatus", [](CloudFunctionContext&) { return CloudFunctionAnswer{"", "", ""}; },
                           "StartBattle answered Status: "},
        StarterFailureCase{"Maintenance", [](CloudFunctionContext&) { return CloudFunctionAnswer{"maintenance", "", "closed"}; },
                           "StartBattle"},
        StarterFailureCase{"FunctionFailure",
                           [](CloudFunctionContext&) -> CloudFunctionAnswer { throw CloudFunctionError("Broken", "the function broke"); },
                           "StartBattle failed"},
        // Recorded, but the stage has no spawn point: the game server cannot start.
        StarterFailureCase{"NoSpawnPoint", [](CloudFunctionContext&) { return CloudFunctionAnswer::Ok(); },
                           "the game did not start"}),
    [](const ::testing::TestParamInfo<StarterFailureCase>& info) { return std::string(info.param.name); });

// The host reports the battle as itself (its room request's login), with every player's
// character and skin as lower-case id text and its skills in their order.
TEST_F(StarterTest, TheStartRecordNamesEveryPlayerAsTheSessionListsThem) {
    // The learned skills go in as b, then a, against alphabetical order, so a record that sorted
    // them would fail the checks below.
    for (auto* player : peers[0].Session()->Players()) {
        player->LearnedSkillList.Add({Platform::Realtime::NetworkString<128>("skill-b"), 2});
        player->LearnedSkillList.Add({Platform::Realtime::NetworkString<128>("skill-a"), 1});
        player->EquippedSkillList.Add({Platform::Realtime::NetworkString<128>("skill-a"), 1});
    }
    // An error ends the start right after the call, and the record has been captured by then.
    Answer([](CloudFunctionContext&) { return CloudFunctionAnswer::Error("stop here"); });
    AddStarter();
    ASSERT_TRUE(RunUntil([&] { return !arguments.is_null(); }, 3000));
    EXPECT_EQ(caller, peers[0].Id());
    EXPECT_EQ(arguments.at("QueueName"), "queue-starter");
    EXPECT_EQ(arguments.at("MatchId"), "match-starter");
    EXPECT_EQ(arguments.at("StageId"), StarterStage);
    const auto& players = arguments.at("Players");
    auto sessionPlayers = peers[0].Session()->Players();
    // A fatal check, because the loop below indexes both lists with the same i.
    ASSERT_EQ(players.size(), sessionPlayers.size());
    for (std::size_t i = 0; i < players.size(); ++i) {
        const auto& data = players[i];
        auto* player = sessionPlayers[i];
        EXPECT_EQ(data.at("PlayFabId"), player->PlayerId.Get().ToString());
        std::string characterId = data.at("CharacterId");
        EXPECT_EQ(characterId, player->CharacterId().ToString());
        // 36 is the length of a hyphenated GUID, 32 hex digits and 4 hyphens, as in StarterStage.
        // Only A to F need ruling out, being the only capitals hex digits can have.
        EXPECT_EQ(characterId.size(), 36u);
        for (char ch : characterId) EXPECT_FALSE(ch >= 'A' && ch <= 'F') << characterId;
        EXPECT_EQ(data.at("SkinId"), player->CharacterSkinId().ToString());
        EXPECT_EQ(data.at("IsKiller"), player->IsKiller());
        // Fatal as well, since entries 0 and 1 are read next.
        ASSERT_EQ(data.at("LearnedSkills").size(), 2u);
        EXPECT_EQ(data.at("LearnedSkills")[0].at("SkillId"), "skill-b");
        EXPECT_EQ(data.at("LearnedSkills")[0].at("Level"), 2);
        EXPECT_EQ(data.at("LearnedSkills")[1].at("SkillId"), "skill-a");
        ASSERT_EQ(data.at("EquippedSkills").size(), 1u);
        EXPECT_EQ(data.at("EquippedSkills")[0].at("SkillId"), "skill-a");
    }
    // The loop only shows that record and session agree, which would hold with no killer at all;
    // this pins the killer to the first player listed.
    EXPECT_TRUE(players[0].at("IsKiller"));
}

}  // namespace
}  // namespace Orvik::Testing
