/*
 * Checks which of two pieces of music a result view starts for each pairing of the viewer's role
 * and the battle result. The view and its switcher share one object and no banner is wired, so the
 * step has only the music to handle. All cases run on the same view, one after another, and each
 * compares the player's current sound with the piece expected for it.
 */
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "src/battle/hud/result/views/BattleResultView.h"
#include "src/sound/BGMPlayer.h"
#include "src/sound/SoundSource.h"
#include "tests/sound/MusicFixture.h"

namespace Orvik::Sound::Testing {
namespace {

using SharedModels::BattleResult;
using SharedModels::PlayerRole;

// A result view with its music only: entry 0 the win piece, entry 1 the other.
class ResultMusicTest : public MusicFixture {};

TEST_F(ResultMusicTest, TheWinMusicPlaysOnlyForAWinOfTheViewersSide) {
    auto win = Music("Win");
    auto other = Music("Other");
    auto* go = Platform::Core::GameObject::Create("ResultView");
    auto* switcher = go->AddComponent<BGMSwitcher>();
    switcher->soundMasterDataCollection = {win, other};
    auto* view = go->AddComponent<Battle::BattleResultView>();
    view->bgmSwitcher = switcher;
    // role, result, the win music (a draw is no win); each case changes the music, so each shows
    const std::vector<std::tuple<PlayerRole, BattleResult, bool>> cases = {
        {PlayerRole::Survivor, BattleResult::SurvivorPerfectWin, true}, {PlayerRole::Survivor, BattleResult::KillerWin, false},
        {PlayerRole::Survivor, BattleResult::SurvivorWin, true},        {PlayerRole::Survivor, BattleResult::Draw, false},
        {PlayerRole::Killer, BattleResult::KillerWin, true},            {PlayerRole::Killer, BattleResult::SurvivorWin, false},
        {PlayerRole::Killer, BattleResult::KillerPerfectWin, true},     {PlayerRole::Killer, BattleResult::Draw, false},
    };
    for (const auto& [role, result, won] : cases) {
        auto play = view->PlayBattleResult(role, result);
        const auto& expected = won ? win : other;
        // The change of music may take some frames, so the check polls for up to 30 of them. There
        // may be no current sound for a while, hence the null test before its data is read.
        EXPECT_TRUE(RunUntil([&] {
            auto* current = BGMPlayer::Instance()->CurrentSound();
            return current && current->SoundMasterData() == expected;
        }, 30)) << static_cast<int>(role) << "/" << static_cast<int>(result);
        EXPECT_TRUE(play.IsCompleted()) << "no banner: the step ends with the music";
    }
}

}  // namespace
}  // namespace Orvik::Sound::Testing
