#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "src/sound/BGM.h"
#include "src/sound/BGMPlayer.h"
#include "tests/testing/EngineFixture.h"

namespace Orvik::Sound {
namespace {

using BGMTest = Testing::EngineFixture;

std::shared_ptr<const SoundMasterData> Music(const std::string& cue) {
    return std::make_shared<SoundMasterData>(cue, "Assets/Orvik/Sound/BGM.acb", 1, cue);
}

std::vector<std::string> Cues(const BGMPlayer& player) {
    std::vector<std::string> cues;
    for (const auto& music : player.Played()) cues.push_back(music->CueName());
    return cues;
}

TEST_F(BGMTest, RequestsPlayInOrderAndStopEndsWhateverPlays) {
    struct Case {
        const char* name;
        bool autoPlay;
        std::vector<std::string> played;
    };
    for (const Case c : {Case{"auto play", true, {"Title"}}, Case{"told to play", false, {}}}) {
        SCOPED_TRACE(c.name);
        auto* bgm = Platform::Core::GameObject::Create("BGM")->AddComponent<BGM>();
        bgm->music = Music("Title");
        bgm->autoPlay = c.autoPlay;
        RunFrames(3);
        auto* player = BGMPlayer::Instance();
        EXPECT_EQ(Cues(*player), c.played);

        bgm->Stop();
        BGMPlayer::Instance()->Play(Music("Home"));
        bgm->Play();
        EXPECT_EQ(Cues(*player), c.played) << "nothing runs before the player's next frame";
        RunFrames(5);
        auto expected = c.played;
        expected.insert(expected.end(), {"Home", "Title"});
        EXPECT_EQ(Cues(*player), expected);
        ASSERT_TRUE(player->Current());
        EXPECT_EQ(player->Current()->CueName(), "Title");
        bgm->Stop();
        RunFrames(2);
        EXPECT_FALSE(player->Current());
        Platform::Core::Object::Destroy(player->gameObject());
        Platform::Core::Object::Destroy(bgm->gameObject());
        RunFrames(1);
    }
}

}  // namespace
}  // namespace Orvik::Sound
