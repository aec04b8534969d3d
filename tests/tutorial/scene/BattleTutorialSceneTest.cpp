/*
 * Loads the battle tutorial scene in the test application and follows it from entry through play
 * to its ways out: the result scene or home. Tests enter with a token or a role, wait until the
 * scene is ready or its load has failed, then act on the network, the session or the battle hub
 * and watch overlay texts, notices and scene changes. Two parameterized suites cover the choice of
 * the taught side and the notice for each session state at shut-down. Checks that something
 * happens once, or not at all, run extra frames first, so that a late second event would still be
 * caught.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "platform/realtime/NetworkRunner.h"
#include "platform/scenes/SceneContext.h"
#include "src/battle/hud/result/BattleResultScene.h"
#include "src/masterdata/CharacterMasterData.h"
#include "src/masterdata/CharacterMasterDataRepository.h"
#include "src/masterdata/CharacterSkinMasterData.h"
#include "src/masterdata/CharacterSkinMasterDataRepository.h"
#include "src/network/BattleResultSceneLoadToken.h"
#include "src/network/BattleSession.h"
#include "src/network/NetworkPlayer.h"
#include "src/network/NetworkSession.h"
#include "src/network/OrvikNetwork.h"
#include "src/network/OrvikServer.h"
#include "src/network/match/OrvikGameLogicServer.h"
#include "src/network/match/OrvikGameServer.h"
#include "src/remoteapi/ApiCacheController.h"
#include "src/tutorial/BattleTutorialSceneToken.h"
#include "src/tutorial/scene/BattleTutorialScene.h"
#include "src/tutorial/scene/OrvikGameTutorialStarterServer.h"
#include "tests/tutorial/scene/TutorialSceneFixture.h"

namespace Orvik::Testing {
namespace {

using Network::OrvikNetworkState;
using SharedModels::PlayerRole;
using Starter = Tutorial::OrvikGameTutorialStarterServer;

// A token of another scene.
class OtherToken : public ISceneLoadToken {};

// A null token means entering without one. With a valid tutorial token the debug side is always
// the opposite of the taught side, so a scene that ignored the token would fail; in the other
// cases the two sides agree.
struct EntryCase {
    const char* name;
    std::shared_ptr<ISceneLoadToken> token;
    PlayerRole debugRole;
    PlayerRole taught;
};

// GoogleTest finds this overload by argument lookup and prints the name in its messages instead of
// the raw bytes of the struct.
void PrintTo(const EntryCase& c, std::ostream* os) { *os << c.name; }

class BattleTutorialEntryTest : public TutorialSceneFixture, public ::testing::WithParamInterface<EntryCase> {};

// The player gets the taught side's default character in its default skin; without the scene's
// own token the scene's debug side is taught; the overlay shows the stage load, the world build
// and the registration in turn, and the scene is ready only once the game has started.
TEST_P(BattleTutorialEntryTest, ThePlayerPlaysTheTaughtSidesDefaultCharacterInItsDefaultSkin) {
    const auto& c = GetParam();
    // Set before entering, so that it is in place when the scene has to fall back on it.
    debugRole = c.debugRole;
    Enter(c.token);
    ASSERT_TRUE(WaitReady());
    auto* scene = Scene();
    // Expected even when no token or a foreign one was passed: the scene must then have a tutorial
    // token of its own, with the right side.
    ASSERT_NE(scene->TutorialToken(), nullptr);
    EXPECT_EQ(scene->TutorialToken()->PlayerRole, c.taught);

    auto* network = TutorialNetwork();
    ASSERT_NE(network, nullptr);
    EXPECT_EQ(network->gameObject()->name(), "Orvik Network - Tutorial");
    EXPECT_FALSE(network->IsMultipleClient);
    ASSERT_NE(network->Runner(), nullptr);
    EXPECT_TRUE(network->Runner()->IsSinglePlayer());
    ASSERT_NE(network->RoomRequest(), nullptr);
    // Least and most users are both one, so the single player already fills the room.
    EXPECT_EQ(network->RoomRequest()->MinUsers(), 1);
    EXPECT_EQ(network->RoomRequest()->MaxUsers(), 1);
    EXPECT_EQ(network->RoomRequest()->PlayerRank(), 0);

    // Ready means started: the tutorial server, the game server and the game's logic are there.
    auto* server = TutorialServer();
    ASSERT_NE(server, nullptr);
    EXPECT_TRUE(server->IsTutorial);
    EXPECT_NE(server->GetServerComponent<Starter>(), nullptr);
    EXPECT_NE(server->GetServerComponent<Network::OrvikGameServer>(), nullptr);
    EXPECT_NE(server->GetServerComponent<Network::OrvikGameLogicServer>(), nullptr);

    // The expected character and skin are looked up in the master data, so the test follows the
    // data and holds no fixed ids.
    MasterData::CharacterMasterDataRepository characters;
    MasterData::CharacterSkinMasterDataRepository skins;
    auto character = Await(c.taught == PlayerRole::Killer ? characters.GetDefaultKiller() : characters.GetDefaultSurvivor());
    ASSERT_NE(character, nullptr);
    std::string defaultSkin;
    for (const auto& skin : Await(skins.GetByCharacterId(character->Id())))
        if (skin->IsDefault()) defaultSkin = skin->Id();
    // Stops here if the character has no default skin; the comparison further down would otherwise
    // run against an empty id.
    ASSERT_FALSE(defaultSkin.empty());
    auto* session = TutorialSession();
    ASSERT_NE(session, nullptr);
    ASSERT_EQ(session->Players().size(), 1u);
    auto* player = session->Players()[0];
    EXPECT_EQ(player->PlayerRole.Get(), c.taught);
    EXPECT_EQ(player->CharacterWithSkin().CharacterId().ToString(), character->Id());
    EXPECT_EQ(player->CharacterWithSkin().SkinId().ToString(), defaultSkin);

    const std::vector<std::string> shown{Starter::LoadingStageText, Starter::BuildingEnvironmentText, Starter::BuildingStageText};
    std::vector<std::string> starts;
    // Other overlay texts are filtered out, but repeats of these three are kept. The comparison
    // therefore fails on a wrong order, a missing text and one recorded twice.
    for (const auto& text : overlayTexts)
        if (std::find(shown.begin(), shown.end(), text) != shown.end()) starts.push_back(text);
    EXPECT_EQ(starts, shown);
    EXPECT_TRUE(Notices().empty());
}

// The name function turns each case's name into the test's suffix, so the names must be unique and
// free of spaces. The two fallback cases use different debug sides, Killer and Survivor, so a
// fixed default could not pass both.
INSTANTIATE_TEST_SUITE_P(
    Tokens, BattleTutorialEntryTest,
    ::testing::Values(EntryCase{"Survivor", std::make_shared<Tutorial::BattleTutorialSceneToken>(PlayerRole::Survivor),
                                PlayerRole::Killer, PlayerRole::Survivor},
                      EntryCase{"Killer", std::make_shared<Tutorial::BattleTutorialSceneToken>(PlayerRole::Killer),
                                PlayerRole::Survivor, PlayerRole::Killer},
                      EntryCase{"NoToken", nullptr, PlayerRole::Killer, PlayerRole::Killer},
                      EntryCase{"AnotherKindOfToken", std::make_shared<OtherToken>(), PlayerRole::Survivor, PlayerRole::Survivor}),
    [](const auto& info) { return std::string(info.param.name); });

class BattleTutorialSceneTest : public TutorialSceneFixture {};

// A side the tutorial does not teach fails the preload: the scene is never ready.
TEST_F(BattleTutorialSceneTest, ASideItDoesNotTeachFailsThePreload) {
    // The cast yields a role value that is neither Killer nor Survivor.
    Enter(std::make_shared<Tutorial::BattleTutorialSceneToken>(static_cast<PlayerRole>(7)));
    EXPECT_FALSE(WaitReady(600));
    // Not being ready could also mean that the load is still running; the fault shows that it
    // ended with an error.
    EXPECT_TRUE(load.IsFaulted());
    EXPECT_EQ(TutorialNetwork(), nullptr) << "no network was started";
}

struct ShutdownCase {
    const char* name;
    // Puts the session into the state under test. A plain function pointer is enough, because the
    // lambdas in the table capture nothing.
    void (*state)(Network::NetworkSession&);
    StringTableKey title, message;
    // When false, title and message are not compared; the table fills them with Error just to have
    // a value.
    bool notice;
};

void PrintTo(const ShutdownCase& c, std::ostream* os) { *os << c.name; }

class BattleTutorialShutdownTest : public TutorialSceneFixture, public ::testing::WithParamInterface<ShutdownCase> {};

// A shut-down tells by the session's state, then goes home once; the tutorial's own finish says
// nothing and leaves the way home to the finish.
TEST_P(BattleTutorialShutdownTest, AShutDownShowsTheNoticeOfItsStateAndGoesHome) {
    const auto& c = GetParam();
    Enter(PlayerRole::Survivor);
    ASSERT_TRUE(WaitReady());
    auto* session = TutorialSession();
    ASSERT_NE(session, nullptr);
    EXPECT_EQ(session->State(), OrvikNetworkState::InGame) << "the game has started";
    // Has to come before the shut-down, since the notice is chosen by the state the session is in
    // at that moment.
    c.state(*session);
    // Held as a Ref, so the check after the shut-down can tell that the object was destroyed.
    Platform::Core::Ref<Network::OrvikNetwork> network(TutorialNetwork());
    network->Shutdown();
    RunFrames(2);
    EXPECT_FALSE(network) << "the network is gone";
    // After the shut-down a retire does nothing.
    Scene()->Retire();
    if (c.notice) {
        ASSERT_TRUE(RunUntil([&] { return !Notices().empty(); }, 300));
        auto notices = Notices();
        ASSERT_EQ(notices.size(), 1u);
        EXPECT_EQ(notices[0], (std::vector<std::string>{Text(c.title), Text(c.message)}));
        EXPECT_TRUE(OnScene("Home"));
        // Runs on after reaching home, so a second load, for instance from the Retire call above,
        // would be counted.
        Settle(60);
        EXPECT_EQ(homeLoads, 1);
    } else {
        // There is no event to wait for here, so a longer stretch of frames has to pass without a
        // notice or a scene change.
        Settle(120);
        EXPECT_TRUE(Notices().empty());
        EXPECT_EQ(homeLoads, 0);
        EXPECT_EQ(app().CurrentSceneName(), "BattleTutorial");
    }
    // Holds for all the states, Finished included: marking the session as finished does not by
    // itself store the tutorial as done.
    EXPECT_FALSE(StoredTutorialDone("SurvivorTutorial")) << StoredProgression();
}

// The InGame case leaves the session untouched, so it stands for a connection lost in the middle
// of play. Retired and Leaved share a title and differ in the message.
INSTANTIATE_TEST_SUITE_P(
    States, BattleTutorialShutdownTest,
    ::testing::Values(ShutdownCase{"InGame", [](Network::NetworkSession&) {}, StringTableKey::Error, StringTableKey::LostBattleConnection, true},
                      ShutdownCase{"Retired", [](Network::NetworkSession& s) { s.Retire(); }, StringTableKey::BattleFinished,
                                   StringTableKey::RetireBattle, true},
                      ShutdownCase{"Leaved", [](Network::NetworkSession& s) { s.Leave(); }, StringTableKey::BattleFinished,
                                   StringTableKey::LeaveBattle, true},
                      ShutdownCase{"Finished", [](Network::NetworkSession& s) { s.Finish(); }, StringTableKey::Error,
                                   StringTableKey::Error, false}),
    [](const auto& info) { return std::string(info.param.name); });

// A shut-down before the start is done: the start-failure notice, home, and no scene waiting for
// a server that never starts.
TEST_F(BattleTutorialSceneTest, AShutDownDuringTheStartShowsTheStartFailureAndGoesHome) {
    Enter(PlayerRole::Survivor);
    // Stops at the first moment a session exists, while the load is still under way; the state
    // check below confirms that the game has not started.
    ASSERT_TRUE(RunUntil([&] { return TutorialSession() != nullptr; }, 1200));
    EXPECT_EQ(TutorialSession()->State(), OrvikNetworkState::MatchMaking);
    TutorialNetwork()->Shutdown();
    // The load must come to an end, not hang; that it ended with a fault is checked separately.
    EXPECT_TRUE(RunUntilDone(load, 600));
    EXPECT_TRUE(load.IsFaulted()) << "the scene never became ready";
    ASSERT_TRUE(RunUntil([&] { return !Notices().empty(); }, 300));
    auto notices = Notices();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0], (std::vector<std::string>{Text(StringTableKey::Error), Text(StringTableKey::FailedToStartBattle)}));
    EXPECT_TRUE(OnScene("Home"));
    Settle(60);
    EXPECT_EQ(homeLoads, 1);
    // Counted again after the extra frames: the failed load and the shut-down together may produce
    // one notice, not two.
    EXPECT_EQ(Notices().size(), 1u);
}

// A game set shows its result's name for three seconds of game time, then the result scene opens
// with no character results.
TEST_F(BattleTutorialSceneTest, AGameSetShowsTheResultThenOpensTheResultScene) {
    Enter(PlayerRole::Survivor);
    ASSERT_TRUE(WaitReady());
    std::vector<RemoteAPI::ApiCacheClearType> cleared;
    auto cache = Platform::Scenes::SceneContext::ApplicationContainer()->Resolve<RemoteAPI::ApiCacheController>();
    // Subscribed before the game set, so a clearing that comes too early is recorded as well.
    auto subscription = cache->OnCleared().Subscribe([&](RemoteAPI::ApiCacheClearType type) { cleared.push_back(type); });
    auto* hub = Network::BattleSession::Instance();
    ASSERT_NE(hub, nullptr);
    hub->GameSet(SharedModels::BattleResult::KillerWin);
    RunFrames(2);
    EXPECT_EQ(OverlayText(), "Game Set: KillerWin");
    // That is 170 frames, 172 with the two above. At sixty frames a second three seconds take 180,
    // so the text must still be up and the scene unchanged.
    RunFrames(60 * 3 - 10);
    EXPECT_EQ(OverlayText(), "Game Set: KillerWin");
    EXPECT_EQ(app().CurrentSceneName(), "BattleTutorial");
    // The cache is not cleared while the result is on show; the clearing belongs to the step that
    // follows.
    EXPECT_TRUE(cleared.empty());
    ASSERT_TRUE(OnScene("BattleResult", 600));
    // The handler writes to a local vector, so it is detached before the test goes on.
    subscription->Dispose();
    // Exactly one clearing, of the battle-finished kind, by the time the result scene is open.
    EXPECT_EQ(cleared, std::vector<RemoteAPI::ApiCacheClearType>{RemoteAPI::ApiCacheClearType::BattleFinished});
    // The result travels in the token of the scene's root object, so the root is looked up to read
    // what was handed over.
    auto roots = Live<Battle::BattleResultScene>();
    ASSERT_EQ(roots.size(), 1u);
    const auto* token = roots[0]->ResultToken();
    ASSERT_NE(token, nullptr);
    EXPECT_EQ(token->BattleResult, SharedModels::BattleResult::KillerWin);
    EXPECT_TRUE(token->CharacterResults.empty());
    Settle(60);
    EXPECT_TRUE(Notices().empty());
    EXPECT_EQ(homeLoads, 0);
}

// A shut-down while the game set is shown goes home once; the result scene does not open after it.
TEST_F(BattleTutorialSceneTest, AShutDownDuringTheGameSetGoesHomeWithoutTheResult) {
    Enter(PlayerRole::Survivor);
    ASSERT_TRUE(WaitReady());
    auto* hub = Network::BattleSession::Instance();
    ASSERT_NE(hub, nullptr);
    hub->GameSet(SharedModels::BattleResult::KillerWin);
    // Half a second into the three seconds of the display, so the shut-down falls while the change
    // to the result scene is still pending.
    RunFrames(30);
    TutorialNetwork()->Shutdown();
    ASSERT_TRUE(OnScene("Home", 600));
    // These 240 frames last longer than the whole display of 180, so a result scene that was still
    // due would have opened by now.
    Settle(60 * 4);
    EXPECT_TRUE(OnScene("Home"));
    EXPECT_EQ(homeLoads, 1);
    EXPECT_TRUE(Live<Battle::BattleResultScene>().empty());
}

}  // namespace
}  // namespace Orvik::Testing
