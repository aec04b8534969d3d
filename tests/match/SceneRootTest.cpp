/*
 * Boots the app into the battle scene and checks how its root behaves at the edges of a match: the
 * opening, a network shutdown, a refused load and a start with no network. Tests start a room
 * where they need one, load the scene, then drive the session of `peers[0]`, which acts as the
 * host, and step frames until the outcome shows. The room must exist before the scene loads,
 * because the root takes up the current network. Outcomes are read from outside: the host's
 * opening events, the notice dialog's texts, the log and the current scene name.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/reactive/Disposables.h"
#include "platform/realtime/NetworkRunner.h"
#include "src/masterdata/StageMasterData.h"
#include "src/masterdata/StageRuleMasterData.h"
#include "src/network/NetworkPlayer.h"
#include "platform/core/Debug.h"
#include "platform/ui/SimpleAnimation.h"
#include "platform/ui/Text.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/hud/cinematics/CinematicsObject.h"
#include "src/battle/world/StageIntroCinematics.h"
#include "tests/match/SceneRootFixture.h"

namespace Orvik::Testing {
namespace {

using Network::OrvikNetworkState;
using Platform::Realtime::PlayerRef;

class SceneRootTest : public SceneRootFixture {};

// `clients` decides which peer is the local one, since the test takes the last peer of the room:
// with 0 that is the host itself, with 1 it is the client. `survivor` is the side whose mission
// that peer must see.
struct SceneRootOpeningCase {
    const char* room;
    int clients;
    bool survivor;
};

// The stage carries its intro cinematics (one second long, with a mission text) and a character
// controlled here, where the cinematics are placed.
class SceneRootCinematicsTest : public SceneRootFixture {
protected:
    // Also the base of the frame counts below: at 60 frames a second the animation runs for about
    // 60 frames.
    static constexpr float SceneRootCinematicsSeconds = 1.0f;

    void BeforeBoot() override {
        SceneRootFixture::BeforeBoot();
        Platform::Scenes::SceneRegistry::Register(StageScene, [] {
            // The battle scene's installer made the environment already.
            auto* environment = Battle::GameEnvironment::Instance();
            if (!environment) environment = Platform::Core::GameObject::Create("GameEnvironment")->AddComponent<Battle::GameEnvironment>();
            auto* cinematicsObject = Platform::Core::GameObject::Create("IntroCinematics");
            // Starts inactive, so that the object turning active is the sign that the opening has
            // begun to play it.
            cinematicsObject->SetActive(false);
            auto* cinematics = cinematicsObject->AddComponent<Cinematics::CinematicsObject>();
            cinematics->missionTMPText = Platform::Core::GameObject::Create("Mission", cinematicsObject->transform())
                                             ->AddComponent<Platform::UI::Text>();
            auto* animation = cinematicsObject->AddComponent<Platform::UI::SimpleAnimation>();
            // The animation must not run by itself; its second is to start when the opening plays
            // it.
            animation->playAutomatically = false;
            animation->AddState("Default", SceneRootCinematicsSeconds);
            Platform::Core::GameObject::Create("Intro")->AddComponent<Battle::StageIntroCinematics>()->cinematicsObject = cinematicsObject;
            auto* local = Platform::Core::GameObject::Create("LocalCharacter")->AddComponent<Battle::CharacterBehaviour>();
            local->SetControlEnabled(true);
            environment->Register(local);
        });
    }
    // Null for none and also for more than one, so a non-null result proves that a single
    // cinematics object is live. It is found while still inactive, as the tests fetch it before
    // the opening starts.
    Cinematics::CinematicsObject* Cinematics() const {
        auto all = Live<Cinematics::CinematicsObject>();
        return all.size() == 1 ? all[0] : nullptr;
    }
};

class SceneRootOpeningTest : public SceneRootCinematicsTest, public ::testing::WithParamInterface<SceneRootOpeningCase> {};

// The opening plays the stage's cinematics with the mission of the local player's side, then tells
// the host; a client's opening reaches the host too.
TEST_P(SceneRootOpeningTest, TheOpeningPlaysTheMissionOfTheLocalSideThenTellsTheHost) {
    const auto& c = GetParam();
    {
        auto peers = StartRoom(c.room, c.clients);
        auto& local = peers.back();
        // All peers share this process, so this pins down whose view the scene is about to take
        // before it loads.
        ASSERT_EQ(Network::OrvikNetwork::Current(), local.network.get());
        auto* root = LoadBattleScene();
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(root->Network(), local.network.get());
        auto rule = root->StageMasterData()->StageRuleMasterData();
        ASSERT_NE(rule, nullptr);
        // If both sides had the same text, the mission check below would pass for the wrong side
        // too.
        ASSERT_NE(rule->SurvivorMissionText(), rule->KillerMissionText());
        auto* cinematics = Cinematics();
        ASSERT_NE(cinematics, nullptr);

        std::vector<PlayerRef> finished;
        Platform::Reactive::CompositeDisposable subscriptions;
        // Subscribed on the host before the opening starts, so no report can be missed. `finished`
        // is declared before `subscriptions` and so outlives it, which keeps the captured
        // reference valid.
        subscriptions.Add(peers[0].Session()->OnC2SOpeningFinished().Subscribe([&](PlayerRef p) { finished.push_back(p); }));
        peers[0].Session()->PlayOpening();
        ASSERT_TRUE(RunUntil([&] { return cinematics->gameObject()->activeSelf(); }, 60));
        RunFrames(5);
        EXPECT_EQ(cinematics->missionTMPText->text(), c.survivor ? rule->SurvivorMissionText() : rule->KillerMissionText());
        // 60 - 20 = 40 more frames, about 45 with the 5 above: well inside the 60 the animation
        // lasts, so no report may have come yet.
        RunFrames(static_cast<int>(SceneRootCinematicsSeconds * 60) - 20);
        EXPECT_TRUE(finished.empty()) << "still playing";
        ASSERT_TRUE(RunUntil([&] { return !finished.empty(); }, 600));
        // Compares the whole list: one report, carrying the local peer's ref. In the client case
        // this shows that the host received the client's report and not one of its own.
        EXPECT_EQ(finished, std::vector<PlayerRef>{local.Ref()});
    }
}

INSTANTIATE_TEST_SUITE_P(Sides, SceneRootOpeningTest,
                         ::testing::Values(SceneRootOpeningCase{"room-open-killer", 0, false}, SceneRootOpeningCase{"room-open-survivor", 1, true}));

// Cinematics whose object goes while they play end the opening with a logged failure instead of
// holding it up for ever.
TEST_F(SceneRootCinematicsTest, AnOpeningWhoseCinematicsGoWhilePlayingStillTellsTheHost) {
    auto peers = StartRoom("room-open-destroyed", 0);
    auto* root = LoadBattleScene();
    ASSERT_NE(root, nullptr);
    auto* cinematics = Cinematics();
    ASSERT_NE(cinematics, nullptr);
    std::vector<std::string> errors;
    // The sink keeps a reference to the local `errors`, so it has to be removed before the test
    // ends.
    const int sink = Platform::Core::Debug::AddSink([&](const Platform::Core::LogEntry& entry) {
        if (entry.type == Platform::Core::LogType::Error) errors.push_back(entry.message);
    });
    std::vector<PlayerRef> finished;
    Platform::Reactive::CompositeDisposable subscriptions;
    subscriptions.Add(peers[0].Session()->OnC2SOpeningFinished().Subscribe([&](PlayerRef p) { finished.push_back(p); }));
    peers[0].Session()->PlayOpening();
    ASSERT_TRUE(RunUntil([&] { return cinematics->gameObject()->activeSelf(); }, 60));
    // Ten frames into an animation of about 60, so the object is destroyed in mid-play.
    RunFrames(10);
    Platform::Core::Object::Destroy(cinematics->gameObject());
    // An expectation rather than an assertion, so that a timeout still goes on to remove the sink.
    EXPECT_TRUE(RunUntil([&] { return !finished.empty(); }, 120)) << "the opening waits for the gone cinematics";
    Platform::Core::Debug::RemoveSink(sink);
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.back().find("[InGamePresenter] The opening's cinematics failed"), std::string::npos) << errors.back();
}

// `state` is what the session must be in when the network goes down; `title` and `message` are the
// notice's two texts, in the order it shows them.
struct SceneRootShutdownCase {
    const char* room;
    OrvikNetworkState state;
    StringTableKey title, message;
};

class SceneRootShutdownTest : public SceneRootFixture, public ::testing::WithParamInterface<SceneRootShutdownCase> {};

// A shutdown tells the player what happened by the state the session was in, then goes home.
TEST_P(SceneRootShutdownTest, AShutdownShowsTheNoticeOfTheSessionStateAndGoesHome) {
    const auto& c = GetParam();
    {
        auto peers = StartRoom(c.room, 0);
        ASSERT_NE(LoadBattleScene(), nullptr);
        auto* session = peers[0].Session();
        // At most one of these three calls runs. For `MatchMaking` none does: the session stays as
        // the room start left it, and the assertion below confirms that.
        if (c.state == OrvikNetworkState::InGame) session->StartBattle();
        if (c.state == OrvikNetworkState::Retired) session->Retire();
        if (c.state == OrvikNetworkState::Leaved) session->Leave();
        ASSERT_EQ(session->State(), c.state);
        peers[0].network->Shutdown();
        ASSERT_TRUE(RunUntil([&] { return !Notice().empty(); }, 120));
        EXPECT_EQ(Notice(), (std::vector<std::string>{Text(c.title), Text(c.message)}));
        ASSERT_TRUE(RunUntil([&] { return app().CurrentSceneName() == "Home"; }, 600));
        // The error notice outlives the scene change.
        EXPECT_EQ(Notice().size(), 2u);
    }
}

// A shutdown during matching or battle is titled as an error; one after retiring or leaving is
// titled as a finished battle, with its own message.
INSTANTIATE_TEST_SUITE_P(
    States, SceneRootShutdownTest,
    ::testing::Values(
        SceneRootShutdownCase{"room-down-matching", OrvikNetworkState::MatchMaking, StringTableKey::Error, StringTableKey::FailedToStartBattle},
        SceneRootShutdownCase{"room-down-battle", OrvikNetworkState::InGame, StringTableKey::Error, StringTableKey::LostBattleConnection},
        SceneRootShutdownCase{"room-down-retired", OrvikNetworkState::Retired, StringTableKey::BattleFinished, StringTableKey::RetireBattle},
        SceneRootShutdownCase{"room-down-left", OrvikNetworkState::Leaved, StringTableKey::BattleFinished, StringTableKey::LeaveBattle}));

// Once the battle finished it says nothing and stays for the hand-off.

TEST_F(SceneRootTest, AShutdownAfterTheGameSetIsSilent) {
    auto peers = StartRoom("room-down-finished", 0);
    ASSERT_NE(LoadBattleScene(), nullptr);
    // Has to come before the shutdown, as the reaction depends on the state the session is in at
    // that moment.
    peers[0].Session()->Finish();
    peers[0].network->Shutdown();
    // Nothing is expected to happen, so there is no condition to wait for; a fixed second of
    // frames gives a wrong notice or scene change time to show.
    RunFrames(60);
    EXPECT_TRUE(Live<UI::NotificationDialog>().empty());
    EXPECT_EQ(app().CurrentSceneName(), "InGameNetwork");
}

// What the preload refuses: another token, a variation the stage lacks.
TEST_F(SceneRootTest, ThePreloadRefusesABadTokenOrVariation) {
    auto peers = StartRoom("room-preload", 0);
    // A newly made token is not the one the load expects, so no root comes back. The log line
    // tells this refusal from the next one, which also returns null.
    EXPECT_EQ(LoadBattleScene(std::make_shared<ISceneLoadToken>()), nullptr);
    EXPECT_TRUE(log->Contains("No token on stage loading"));
    // Runs after the refused load in the same room, so it also needs that failure not to block a
    // later attempt.
    EXPECT_EQ(LoadBattleScene(1), nullptr);
    EXPECT_TRUE(log->Contains("has no scene of variation 1"));
}

// Without a network the stage is never loaded and the player goes home with the lost-connection
// notice.
TEST_F(SceneRootTest, WithoutANetworkThePlayerGoesHomeWithTheLostConnectionNotice) {
    // The precondition of the whole test: no room is started here, and no network object may be
    // left over.
    ASSERT_EQ(Live<Network::OrvikNetwork>().size(), 0u);
    auto* root = LoadBattleScene();
    // The root itself still comes up without a network; what stays empty is its stage data.
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->StageMasterData(), nullptr) << "the stage is not loaded";
    // The battle scene's own environment, with no stage markers to find.
    auto* environment = Battle::GameEnvironment::Instance();
    ASSERT_NE(environment, nullptr);
    // Being in the root's own scene shows that the environment was made by the battle scene and
    // not by a stage.
    EXPECT_EQ(environment->gameObject()->scene(), root->gameObject()->scene());
    EXPECT_EQ(environment->StageIntroCinematics(), nullptr);
    ASSERT_TRUE(RunUntil([&] { return !Notice().empty(); }, 120));
    EXPECT_EQ(Notice(), (std::vector<std::string>{Text(StringTableKey::Error), Text(StringTableKey::LostBattleConnection)}));
    ASSERT_TRUE(RunUntil([&] { return app().CurrentSceneName() == "Home"; }, 600));
}

}  // namespace
}  // namespace Orvik::Testing
