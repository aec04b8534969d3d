#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/Debug.h"
#include "platform/core/Time.h"
#include "platform/input/ScriptedInputBackend.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/scenes/SceneContext.h"
#include "src/app/App.h"
#include "src/app/OtherPlayerProfileStandIn.h"
#include "src/login/Authentication.h"
#include "src/remoteapi/APIContext.h"
#include "src/remoteapi/BackendOtherPlayerAPI.h"
#include "src/battle/hud/result/views/BattleResultPlayerItem.h"
#include "src/matchmaking/BattleMatchMakingSceneToken.h"
#include "src/matchmaking/ChatSettingMenu.h"
#include "tests/battle/result/ResultSceneFixture.h"

namespace Orvik::Testing {
namespace {

using SharedModels::PlayerRecord;

class ResultSceneFlowTest : public ResultSceneFixture {
protected:
    // A normal-queue result: no rate panel.
    SharedModels::LastBattleResult Normal(const std::string& roomId) const {
        auto result = FixtureResult(roomId);
        result.QueueName = "NormalMatch";
        return result;
    }
    // The battle before this one, its first survivor row "Third".
    void StoreStaleResult() {
        auto old = Normal("room-before");
        std::swap(old.BattleRecord.PlayerRecords[0], old.BattleRecord.PlayerRecords[3]);
        StoreResult(old);
    }
    bool PlayThrough(const std::string& roomId) {
        StoreResult(Normal(roomId));
        return LoadResult(roomId) && TapUntilButtons();
    }
};

// The first menu request of a 100 ms window passes; one 50 ms later is dropped, one 150 ms later
// passes (and closes the first row's menu).
TEST_F(ResultSceneFlowTest, MenuRequestsPassOncePerHundredMilliseconds) {
    ASSERT_TRUE(PlayThrough("room-menu"));
    auto* view = View();
    view->GetItem(0)->menuButton->Press();
    RunFrames(3);
    view->GetItem(2)->menuButton->Press();
    RunFrames(1);
    EXPECT_EQ(view->OpenedMenu(), view->GetItem(0)->ChatSettingMenu()) << "the second press 50 ms later is dropped";
    RunFrames(5);
    view->GetItem(2)->menuButton->Press();
    RunFrames(1);
    EXPECT_EQ(view->OpenedMenu(), view->GetItem(2)->ChatSettingMenu()) << "150 ms after the first";
    EXPECT_FALSE(view->GetItem(0)->ChatSettingMenu()->gameObject()->activeSelf());
}

// Rows read every participant's public profile afresh: one kept from before the battle (with the
// old title) is dropped first.
TEST_F(ResultSceneFlowTest, RowsShowTheParticipantsProfilesAsTheyAreNow) {
    const char* newcomer = "d87e1af3-7e50-4802-91bf-5b2fabae47a9";
    const char* escapeArtist = "755b4747-de5f-4086-b1a8-221d2fb804d5";
    auto* container = Platform::Scenes::SceneContext::ApplicationContainer();
    auto others = container->Resolve<RemoteAPI::BackendOtherPlayerAPI>();
    SetReadOnlyData(PlayerId(1), "PublicProfile", std::string(R"({"Title": ")") + newcomer + R"("})");
    auto before = others->GetPublicProfileAndCharacterSettings(
        RemoteAPI::APIContext(Authentication::Authentication::Instance()->CurrentSession()), PlayerId(1), "");
    ASSERT_TRUE(RunUntilDone(before));
    ASSERT_EQ(before.GetResult().first->Title, newcomer);
    SetReadOnlyData(PlayerId(1), "PublicProfile", std::string(R"({"Title": ")") + escapeArtist + R"("})");
    ASSERT_TRUE(PlayThrough("room-fresh"));
    EXPECT_EQ(View()->GetItem(0)->rank->text(), "脱出名人") << "the title set after the profile was first read";
}

// A row menu's view-profile button opens that player's profile as a modal screen: the
// application's stand-in, naming the player.
TEST_F(ResultSceneFlowTest, AMenusViewProfileOpensThatPlayersProfile) {
    ASSERT_TRUE(PlayThrough("room-profile"));
    auto* item = View()->GetItem(3);
    item->menuButton->Press();
    RunFrames(1);
    ASSERT_EQ(View()->OpenedMenu(), item->ChatSettingMenu());
    item->ChatSettingMenu()->viewProfileButton->Press();
    ASSERT_TRUE(RunUntil([&] { return Live<OtherPlayerProfileStandIn>().size() == 1; }, 300));
    auto* profile = Live<OtherPlayerProfileStandIn>()[0];
    EXPECT_EQ(profile->PlayerId(), PlayerId(4));
    RunFrames(1);
    EXPECT_EQ(profile->playerText->text(), "プレイヤー " + PlayerId(4));
    // Its button closes it.
    profile->closeButton->Press();
    EXPECT_TRUE(RunUntil([&] { return Live<OtherPlayerProfileStandIn>().empty(); }, 60));
}

// A backend that has not written this battle's result yet still holds the one before: it is read
// again a second apart until its room is this battle's.
TEST_F(ResultSceneFlowTest, AStoredResultOfAnotherRoomIsReadAgainUntilItCatchesUp) {
    StoreStaleResult();
    Platform::Core::LogCapture log;
    const int start = Platform::Core::Time::frameCount();
    App::LoadMainScene(std::string(Battle::BattleResultScene::ScenePath), TransitionType::None,
                       [] {
                           auto token = std::make_shared<Network::BattleResultSceneLoadToken>();
                           token->RoomId = "room-now";
                           return token;
                       }())
        .Forget();
    RunFrames(150);
    EXPECT_NE(app().CurrentSceneName(), "BattleResult") << "still reading";
    StoreResult(Normal("room-now"));
    ASSERT_TRUE(RunUntil([&] { return Root() && Root()->IsReady(); }, 600));
    EXPECT_LT(Platform::Core::Time::frameCount() - start, 300) << "ready once the result caught up, not after every try";
    ASSERT_TRUE(RunUntil([&] { return View()->GetItem(0)->gameObject()->activeSelf(); }, 600));
    EXPECT_EQ(View()->GetItem(0)->playerName->text(), "Ally") << "this battle's rows";
    EXPECT_FALSE(log.Contains(Platform::Core::LogType::Warning, "[BattleResult]"));
}

TEST_F(ResultSceneFlowTest, AResultThatNeverCatchesUpIsShownWithAWarning) {
    StoreStaleResult();
    Platform::Core::LogCapture log;
    const int start = Platform::Core::Time::frameCount();
    ASSERT_TRUE(LoadResult("room-now", 900));
    EXPECT_GE(Platform::Core::Time::frameCount() - start, 5 * 60) << "five tries a second apart";
    EXPECT_TRUE(log.Contains(Platform::Core::LogType::Warning,
                             "[BattleResult] The stored result is of room room-before, not of room room-now; it is shown as it is"));
    ASSERT_TRUE(RunUntil([&] { return View()->GetItem(0)->gameObject()->activeSelf(); }, 600));
    EXPECT_EQ(View()->GetItem(0)->playerName->text(), "Third") << "the stored rows";
}

// A step that fails (here: the record holds no row of the logged-in player) is logged and the
// buttons still come, so the player is not left with the back key alone.
TEST_F(ResultSceneFlowTest, AFailingStepStillShowsTheButtons) {
    auto result = Normal("room-broken");
    result.BattleRecord.PlayerRecords.erase(result.BattleRecord.PlayerRecords.begin() + 1);
    StoreResult(result);
    Platform::Core::LogCapture log;
    ASSERT_TRUE(LoadResult("room-broken"));
    ASSERT_TRUE(RunUntil([&] { return ButtonsShown(); }, 300));
    EXPECT_TRUE(log.Contains(Platform::Core::LogType::Error, "[BattleResult] The result sequence failed; the buttons are shown"));
    EXPECT_FALSE(app().IsReviewRequest);
    View()->backToHomeButton->Press();
    ASSERT_TRUE(RunUntil([&] { return app().CurrentSceneName() == "Home"; }, 600));
}

// A character whose voice set cannot be made plays its result silent, as it does in battle.
TEST_F(ResultSceneFlowTest, ACharacterWithoutItsVoiceSetGoesOnSilent) {
    auto result = Normal("room-silent");
    result.BattleRecord.PlayerRecords[1].CharacterId = Kagekiri;
    StoreResult(result);
    Platform::Core::LogCapture log;
    ASSERT_TRUE(LoadResult("room-silent"));
    ASSERT_TRUE(TapUntilButtons());
    EXPECT_TRUE(log.Contains(Platform::Core::LogType::Warning, "[BattleResult] voice player"));
    EXPECT_FALSE(log.Contains(Platform::Core::LogType::Error, "[BattleResult]")) << "the sequence went to its end";
    EXPECT_TRUE(Voices().empty());
}

// Home, by the button or the back key, leaves the battle team first; the next battle keeps the
// team and hands the last matchmaking argument to the matchmaking scene.
TEST_F(ResultSceneFlowTest, HomeLeavesTheTeamAndTheNextBattleKeepsItsArgument) {
    enum class Way { BackButton, BackKey, NextBattle };
    for (Way way : {Way::BackButton, Way::BackKey, Way::NextBattle}) {
        auto argument = std::make_shared<BattleMatchMakingUIArg>();
        team->SetTeamJoined(true);
        team->SetCurrentMatchMakingSceneArg(argument);
        ASSERT_TRUE(PlayThrough("room-leave"));
        bool teamLeftFirst = false;
        auto watch = App::OnActiveSceneChanged().Subscribe([&](const std::string& name) {
            if (name == "Home") teamLeftFirst = !team->AnyTeamJoined();
        });
        auto input = Platform::Input::ScriptedInputBackend::Install();
        switch (way) {
            case Way::BackButton: View()->backToHomeButton->Press(); break;
            case Way::BackKey: input->KeyPress(Platform::Input::Key::Escape); break;
            case Way::NextBattle: View()->nextBattleButton->Press(); break;
        }
        const std::string target = way == Way::NextBattle ? "BattleMatchMaking" : "Home";
        ASSERT_TRUE(RunUntil([&] { return app().CurrentSceneName() == target; }, 600)) << static_cast<int>(way);
        watch->Dispose();
        if (way == Way::NextBattle) {
            EXPECT_TRUE(team->AnyTeamJoined());
            auto* root = CurrentRoot();
            ASSERT_NE(root, nullptr);
            auto token = std::dynamic_pointer_cast<const BattleMatchMakingSceneToken>(root->Token());
            ASSERT_TRUE(token);
            EXPECT_EQ(token->Arg, argument);
        } else {
            EXPECT_TRUE(teamLeftFirst) << static_cast<int>(way);
        }
        Settle(30);
    }
}

}  // namespace
}  // namespace Orvik::Testing
