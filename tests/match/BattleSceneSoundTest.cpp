/*
 * Boots the battle scene for a room with no clients besides the host and judges its audio mainly
 * by the cue starts that SoundRecorder logs. The one test checks the sound objects the scene made,
 * waits for the field cue and the preloaded sheets, then has the presenter change the world and
 * waits for the boss cue. The recorder is reached through static calls, so its log is cleared
 * before each stretch that is to be judged.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/audio/SoundRecorder.h"
#include "src/battle/hud/InGamePresenter.h"
#include "src/sound/AmbiencePlayer.h"
#include "src/sound/BGM.h"
#include "src/sound/InGameBGMPlayer.h"
#include "src/sound/SoundResourcePreloader.h"
#include "tests/match/SceneRootFixture.h"

namespace Orvik::Testing {
namespace {

using Platform::Audio::SoundRecord;
using Platform::Audio::SoundRecorder;

class BattleSceneSoundTest : public SceneRootFixture {
protected:
    void BeforeBoot() override {
        SceneRootFixture::BeforeBoot();
        AddShippedBodyAssets();  // with the shipped cue sheets
    }
};

// The battle scene makes its music, ambience and preloader; the field music starts with it and the
// boss music comes when the presenter changes the world for the immortal killer.
TEST_F(BattleSceneSoundTest, TheBattleSceneStartsItsFieldMusicAndTheBossMusicComesWithTheImmortalKiller) {
    // Starts logged before this scene would otherwise satisfy the wait for the field music.
    SoundRecorder::Clear();
    auto peers = StartRoom("room-battle-sound", 0);
    auto* root = LoadBattleScene();
    ASSERT_NE(root, nullptr);
    auto* music = Sound::InGameBGMPlayer::Instance();
    ASSERT_NE(music, nullptr);
    ASSERT_NE(music->fieldBgm.get(), nullptr);
    EXPECT_EQ(music->fieldBgm->CueName(), "BGM_Battle_Field");
    EXPECT_EQ(music->chaseBgm->CueName(), "BGM_Battle_Chase");
    EXPECT_EQ(music->bossBgm->CueName(), "BGM_Battle_Boss");
    EXPECT_EQ(Live<Sound::AmbiencePlayer>().size(), 1u);
    ASSERT_TRUE(RunUntil([&] {
        for (const auto& record : SoundRecorder::Records())
            if (record.kind == SoundRecord::Kind::Start && record.cueName == "BGM_Battle_Field") return true;
        return false;
    }, 600)) << "no field music";
    auto preloaders = Live<Sound::SoundResourcePreloader>();
    ASSERT_EQ(preloaders.size(), 1u);
    // The sheets are awaited before their handles are looked at, since the loop below would also
    // pass over a list that is still short or empty.
    ASSERT_TRUE(RunUntil([&] { return preloaders[0]->Acbs().size() == 4; }, 600));
    for (const auto& sheet : preloaders[0]->Acbs()) EXPECT_TRUE(sheet);

    ASSERT_NE(root->presenter, nullptr);
    // Cleared again so that a boss start counts only if it is logged from the world change
    // onwards.
    SoundRecorder::Clear();
    root->presenter->ChangeImmortalWorld();
    EXPECT_TRUE(RunUntil([&] {
        for (const auto& record : SoundRecorder::Records())
            if (record.kind == SoundRecord::Kind::Start && record.cueName == "BGM_Battle_Boss") return true;
        return false;
    }, 600)) << "no boss music";
}

}  // namespace
}  // namespace Orvik::Testing
