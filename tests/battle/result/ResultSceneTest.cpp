#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/audio/AudioMiddleware.h"
#include "platform/audio/SoundRecorder.h"
#include "platform/core/Debug.h"
#include "platform/input/ScriptedInputBackend.h"
#include "platform/timeline/PlayableDirector.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/scenes/SceneContext.h"
#include "src/app/App.h"
#include "src/app/Boot.h"
#include "src/remoteapi/ApiCacheController.h"
#include "src/battle/hud/result/views/BattleResultCharacterGrowthView.h"
#include "src/characters/bodies/OutGameCharacterBodyLoader.h"
#include "src/battle/hud/result/views/BattleResultGrowthLogItemView.h"
#include "src/battle/hud/result/views/BattleResultPlayerGrowthView.h"
#include "src/battle/hud/result/views/BattleResultPlayerItem.h"
#include "src/battle/hud/result/views/BattleResultRateChangeView.h"
#include "src/battle/hud/result/views/BattleResultSummaryView.h"
#include "src/battle/hud/result/views/PlayerResultAnimation.h"
#include "src/matchmaking/BattleMatchMakingSceneToken.h"
#include "src/matchmaking/ChatSettingMenu.h"
#include "src/settings/AppSetting.h"
#include "tests/battle/result/ResultSceneFixture.h"

namespace Orvik::Testing {
namespace {

using Strings = std::vector<std::string>;
using SharedModels::BattleResult;
using SharedModels::PlayerRole;

class ResultSceneTest : public ResultSceneFixture {
protected:
    // The texts of the log lines shown under a growth panel.
    static Strings ResultSceneLog(const Platform::Core::Component* panel) {
        Strings out;
        for (auto* line : panel->gameObject()->GetComponentsInChildren<Battle::BattleResultGrowthLogItemView>(false))
            if (line->text) out.push_back(line->text->text());
        return out;
    }
    static bool ResultSceneHas(const Strings& list, const std::string& value) {
        return std::find(list.begin(), list.end(), value) != list.end();
    }
};

// The whole screen of a ranked survivors' win, as the backend recorded it: the rows in record
// order and the killer's row, the bodies, banner, music and voice, then the panels one after another
// (each waiting for its taps), and only after the summary the badges, the win effects of the escaped
// survivors, the buttons; no store review for a win that is not perfect.
TEST_F(ResultSceneTest, ARankedSurvivorWinPlaysEveryScreenInOrder) {
    StoreResult(FixtureResult());
    for (const char* category : {"KillerCantHear", "SurvivorCantHear"}) Platform::Audio::AudioMiddleware::SetCategoryVolume(category, 0);
    ASSERT_TRUE(LoadResult("room-result"));
    auto* view = View();
    ASSERT_NE(view, nullptr);

    // Rows: survivors 0 to 3 in record order with the killer record between them, then the killer.
    ASSERT_TRUE(RunUntil([&] { return view->GetItem(4)->gameObject()->activeSelf(); }, 600));
    const char* names[] = {"Ally", "Myself", "Third", "Fourth", "Hunter"};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(view->GetItem(i)->playerName->text(), names[i]) << "row " << i;
    view->GetItem(1)->menuButton->Press();
    RunFrames(1);
    EXPECT_EQ(view->OpenedMenu(), nullptr) << "the own row has no menu";

    // Banner, music of a win, the voice of a win with both categories heard.
    ASSERT_TRUE(RunUntil([&] { return !Voices().empty(); }, 300));
    EXPECT_FLOAT_EQ(Platform::Audio::AudioMiddleware::GetCategoryVolume("KillerCantHear"), 1.0f);
    EXPECT_FLOAT_EQ(Platform::Audio::AudioMiddleware::GetCategoryVolume("SurvivorCantHear"), 1.0f);
    EXPECT_EQ(Voices(), Strings{"Win"});
    EXPECT_TRUE(ResultSceneHas(Music(), "BGM_Result_Win"));

    // The rate change of a ranked battle: no marker for an unchanged rate; a tap skips the fade-in.
    ASSERT_TRUE(RunUntil([&] { return !Shown<Battle::BattleResultRateChangeView>().empty(); }, 600));
    auto* rate = Shown<Battle::BattleResultRateChangeView>()[0];
    ASSERT_TRUE(RunUntil([&] { return rate->fadeIn->time() > 0; }, 300)) << "the fade-in plays";
    EXPECT_FALSE(rate->rankUp->activeSelf());
    EXPECT_FALSE(rate->rankDown->activeSelf());
    EXPECT_FALSE(view->GetResultAnimation(1)->winAnimation->IsPlaying()) << "no badge before the summary";
    rate->tapButton->Press();
    RunFrames(2);
    EXPECT_NE(rate->fadeIn->state(), Platform::Timeline::PlayState::Playing) << "the tap ended the fade-in at once";
    rate->tapButton->Press();
    ASSERT_TRUE(RunUntil([&] { return Shown<Battle::BattleResultRateChangeView>().empty(); }, 300));

    // The character's growth from 90 to 130 on 0/100/200: level 1 to 2 with its log lines.
    ASSERT_TRUE(RunUntil([&] { return !Shown<Battle::BattleResultCharacterGrowthView>().empty(); }, 300));
    auto* character = Shown<Battle::BattleResultCharacterGrowthView>()[0];
    EXPECT_TRUE(Shown<Battle::BattleResultPlayerGrowthView>().empty()) << "the player's growth comes after";
    // The test's voices sound for minutes: the banner's voice ends here, as a real one would have.
    Presenter()->CurrentVoicePlayer()->Stop().Forget();
    Platform::Core::Ref<Battle::BattleResultCharacterGrowthView> characterRef(character);
    Strings log;
    auto collect = [&] {
        for (const auto& line : ResultSceneLog(character))
            if (!ResultSceneHas(log, line)) log.push_back(line);
    };
    RunFrames(30);
    character->tapButton->Press();  // skips the count
    for (int frame = 0; frame < 120; frame += 3) {
        collect();
        RunFrames(3);
    }
    for (int frame = 0; characterRef && frame < 600; frame += 6) {
        collect();
        character->tapButton->Press();
        RunFrames(6);
    }
    EXPECT_FALSE(characterRef) << "the panel closes after its taps";

    EXPECT_TRUE(ResultSceneHas(log, "Exp +40")) << ::testing::PrintToString(log);
    EXPECT_TRUE(ResultSceneHas(log, "Level up 1 → 2")) << ::testing::PrintToString(log);
    EXPECT_TRUE(ResultSceneHas(log, "3スキルポイントを獲得")) << ::testing::PrintToString(log);
    const auto voices = Voices();
    EXPECT_EQ(std::count(voices.begin(), voices.end(), "CharacterLevelUp"), 1) << ::testing::PrintToString(voices);

    // Then the player's growth, then the summary; the badges, effects and buttons after them.
    ASSERT_TRUE(RunUntil([&] { return !Shown<Battle::BattleResultPlayerGrowthView>().empty(); }, 300));
    ASSERT_TRUE(RunUntil([&] {
        for (auto* button : Shown<Platform::UI::Button>())
            if (button->gameObject()->name() == "Tap" && !Shown<Battle::BattleResultPlayerGrowthView>().empty()) button->Press();
        return !Shown<Battle::BattleResultSummaryView>().empty();
    }, 1200));
    auto* background = Background();
    ASSERT_NE(background, nullptr);
    // What a slot's position holds besides its body: the win effect.
    auto effectsOn = [&](int slot) {
        return background->GetPosition(slot)->childCount() - static_cast<int>(background->GetLoader(slot)->Bodies().size());
    };
    EXPECT_FALSE(ButtonsShown());
    for (int slot = 0; slot < 4; ++slot) EXPECT_EQ(effectsOn(slot), 0) << "no win effect before the summary";
    ASSERT_TRUE(TapUntilButtons());
    RunFrames(2);

    EXPECT_TRUE(view->GetResultAnimation(1)->winAnimation->IsPlaying()) << "the escaped survivor's badge";
    EXPECT_TRUE(view->GetResultAnimation(0)->loseAnimation->IsPlaying()) << "the dying survivor's badge";
    for (int slot = 0; slot < 4; ++slot) EXPECT_EQ(effectsOn(slot), slot == 1 || slot == 2 ? 1 : 0) << "win effects on slot " << slot;
    for (int slot = 0; slot < 5; ++slot) EXPECT_FALSE(background->GetLoader(slot)->Bodies().empty()) << "body on slot " << slot;
    EXPECT_FALSE(background->ImmortalKillerLoader()->Bodies().empty()) << "the killer's immortal form";
    EXPECT_TRUE(background->killerEffect->activeSelf());
    EXPECT_FALSE(app().IsReviewRequest) << "a win that is not perfect";
}

// The voice follows the own side's outcome (a draw is no win); only one's own perfect win asks for
// a review.
TEST_F(ResultSceneTest, TheVoiceAndTheReviewRequestFollowTheOwnSidesOutcome) {
    struct Case {
        BattleResult result;
        PlayerRole role;
        const char* voice;
        bool review;
    };
    for (const Case& c : {Case{BattleResult::SurvivorPerfectWin, PlayerRole::Survivor, "Win", true},
                          Case{BattleResult::SurvivorWin, PlayerRole::Survivor, "Win", false},
                          Case{BattleResult::SurvivorPerfectWin, PlayerRole::Killer, "Lose", false},
                          Case{BattleResult::KillerPerfectWin, PlayerRole::Killer, "Win", true},
                          Case{BattleResult::KillerWin, PlayerRole::Killer, "Win", false},
                          Case{BattleResult::KillerWin, PlayerRole::Survivor, "Lose", false},
                          Case{BattleResult::Draw, PlayerRole::Survivor, "Lose", false}, Case{BattleResult::Draw, PlayerRole::Killer, "Lose", false}}) {
        app().IsReviewRequest = false;
        Platform::Audio::SoundRecorder::Clear();
        auto result = FixtureResult("room-review");
        result.QueueName = "NormalMatch";
        result.BattleRecord.Result = c.result;
        result.Role = c.role;
        for (auto& record : result.BattleRecord.PlayerRecords) {
            if (record.PlayerId == PlayerId(0)) record.PlayerRole = c.role;
            else if (c.role == PlayerRole::Killer && record.PlayerRole == PlayerRole::Killer) record.PlayerRole = PlayerRole::Survivor;
        }
        StoreResult(result);
        ASSERT_TRUE(LoadResult("room-review"));
        ASSERT_TRUE(TapUntilButtons());
        EXPECT_EQ(app().IsReviewRequest, c.review) << static_cast<int>(c.result) << " as " << static_cast<int>(c.role);
        const auto voices = Voices();
        ASSERT_FALSE(voices.empty());
        EXPECT_EQ(voices[0], c.voice) << static_cast<int>(c.result) << " as " << static_cast<int>(c.role);
        App::LoadMainScene(std::string(Boot::HomeSceneAddress), TransitionType::None).Forget();
        ASSERT_TRUE(RunUntil([&] { return app().CurrentSceneName() == "Home"; }));
        Platform::Scenes::SceneContext::ApplicationContainer()->Resolve<RemoteAPI::ApiCacheController>()->Clear(
            RemoteAPI::ApiCacheClearType::BattleFinished);
    }
}

}  // namespace
}  // namespace Orvik::Testing
