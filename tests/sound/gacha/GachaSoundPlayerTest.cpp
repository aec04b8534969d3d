/*
 * Tests a GachaSoundPlayer by direct calls and through timeline clips that reach it as an exposed
 * reference. The fixture lists two effects and one piece of music but loads nothing, so tests that
 * expect effects to sound call Load first, and the last test leaves it out on purpose. Results are
 * read from the recorder's start and stop strings and from the captured log.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/timeline/PlayableDirector.h"
#include "platform/timeline/TimelineAsset.h"
#include "src/battle/hud/cinematics/TimelineEventTrack.h"
#include "src/gacha/stage/PlayBGMTimelineEventClip.h"
#include "src/gacha/stage/PlaySoundEffectTimelineEventClip.h"
#include "src/sound/BGMPlayer.h"
#include "src/sound/SoundRoot.h"
#include "src/sound/gacha/GachaSoundPlayer.h"
#include "tests/sound/VoiceSoundFixture.h"

namespace Orvik::Sound::Testing {
namespace {

using Strings = std::vector<std::string>;

// Effects on two sheets whose cues share id 1 under different names, and the fixture's music.
class GachaSoundPlayerTest : public VoiceSoundFixture {
protected:
    void SetUp() override {
        VoiceSoundFixture::SetUp();
        // Needs the sound root, which the base SetUp has made by now.
        SoundRoot::Instance()->bgmLayer = SoundLayer("BGM");
        // Qualified because the AddSheet of VoiceSoundFixture, which takes cue entries, hides this
        // one that takes JSON text.
        SoundFixture::AddSheet("GachaA", R"([{"id": 1, "name": "Flash", "category": "Sfx", "length": 30, "loop": false}])");
        SoundFixture::AddSheet("GachaB", R"([{"id": 1, "name": "Boom", "category": "Sfx", "length": 30, "loop": false}])");
        player = Platform::Core::GameObject::Create("GachaSoundPlayer")->AddComponent<GachaSoundPlayer>();
        player->soundEffectLayer = world;
        player->soundEffectDataList = {Master("GachaA", 1, "Flash"), Master("GachaB", 1, "Boom")};
        player->backgroundMusicDataList = {Master("BGM", 2, "Home")};
    }

    // Waits twice: first for the player's own load task, then for the sources below its object,
    // which must have both their record and their audio player.
    void Load() {
        auto load = player->LoadAllSoundEffect();
        ASSERT_TRUE(RunUntil([&] { return load.IsCompleted(); }));
        ASSERT_FALSE(load.IsFaulted());
        AwaitLoaded(player->gameObject());
    }

    // Looks for the fragment within single events, so two calls joined by && may be met by two
    // different events.
    static bool Has(const Strings& events, const std::string& fragment) {
        return std::any_of(events.begin(), events.end(), [&](const std::string& e) { return e.find(fragment) != std::string::npos; });
    }

    GachaSoundPlayer* player = nullptr;
};

TEST_F(GachaSoundPlayerTest, EveryEffectLoadsOnASourceOfItsOwn) {
    Load();
    ASSERT_EQ(player->SoundEffectSourceMap.size(), 2u);
    // The keys join sheet and cue name with a colon, which keeps the two effects apart although
    // both have id 1.
    EXPECT_NE(player->SoundEffectSourceMap["GachaA:Flash"].get(), player->SoundEffectSourceMap["GachaB:Boom"].get());

    // With no effects listed the task must be complete on return, before a single frame has run.
    auto* empty = Platform::Core::GameObject::Create("Empty")->AddComponent<GachaSoundPlayer>();
    auto load = empty->LoadAllSoundEffect();
    EXPECT_TRUE(load.IsCompleted()) << "nothing to load";
}

// The timeline's clips: each effect finds its own cue by id and name, plays at its clip's start
// and stops at its end only when asked; the music starts and keeps playing after its clip.
TEST_F(GachaSoundPlayerTest, TimelineClipsPlayAndStopEffectsAndStartMusic) {
    Load();
    auto timeline = std::make_shared<Platform::Timeline::TimelineAsset>();
    auto track = timeline->CreateTrack<Timeline::TimelineEventTrack>("Sounds");
    // A clip lasts 0.5 seconds, so one that starts at 0.1 ends at 0.6. Its receiver is just a name
    // here; the director supplies the player under the same name below.
    auto addEffect = [&](int cueId, const char* name, bool stop, double start) {
        auto clip = std::make_shared<Gacha::PlaySoundEffectTimelineEventClip>();
        clip->timelineEvent->cueId = cueId;
        clip->timelineEvent->cueName = name;
        clip->timelineEvent->stopOnEndClip = stop;
        clip->receiver.exposedName = "SoundPlayer";
        track->CreateClip(clip, start, 0.5);
    };
    // The two effects share id and time span and differ in name and stop flag, so a mix-up by id
    // would show in the events.
    addEffect(1, "Flash", true, 0.1);
    addEffect(1, "Boom", false, 0.1);
    auto music = std::make_shared<Gacha::PlayBGMTimelineEventClip>();
    music->timelineEvent->cueId = 2;
    music->timelineEvent->cueName = "Home";
    music->receiver.exposedName = "SoundPlayer";
    track->CreateClip(music, 0.1, 0.5);
    timeline->durationMode = Platform::Timeline::TimelineAsset::DurationMode::FixedLength;
    // Two seconds keep the timeline running well past the clips' end at 0.6, so a stop seen there
    // comes from the clip and not from the end of the timeline.
    timeline->fixedDuration = 2;

    auto* director = Platform::Core::GameObject::Create("Draw")->AddComponent<Platform::Timeline::PlayableDirector>();
    director->playableAsset = timeline;
    director->playOnAwake = false;
    director->SetReferenceValue("SoundPlayer", player);
    RunFrames(1);
    ClearRecords();
    director->Play();
    // These frames must end between 0.1 and 0.6 seconds, as all three starts and no stop are
    // expected; the next thirty must pass 0.6.
    RunFrames(30);
    const auto started = Events();
    EXPECT_TRUE(Has(started, "Start") && Has(started, "Flash")) << ::testing::PrintToString(started);
    EXPECT_TRUE(Has(started, "Boom"));
    EXPECT_TRUE(Has(started, "Home"));
    EXPECT_FALSE(Has(started, "Stop"));

    ClearRecords();
    RunFrames(30);
    const auto ended = Events();
    // The effect cues are 30 seconds long, so neither can run out by itself here, and the one stop
    // must be the one that Flash asked for.
    EXPECT_EQ(std::count_if(ended.begin(), ended.end(), [](const std::string& e) { return e.rfind("Stop", 0) == 0; }), 1)
        << ::testing::PrintToString(ended);
    EXPECT_TRUE(Has(ended, "Stop") && Has(ended, "Flash")) << "the clip asked for its stop";
    EXPECT_TRUE(BGMPlayer::Instance()->CurrentSound()) << "the music plays on";
}

TEST_F(GachaSoundPlayerTest, UnknownCuesAreLoggedWithTheirIdAndName) {
    Load();
    ClearRecords();
    Platform::Core::LogCapture log;
    // "flash" and "home" carry the right id with the wrong letter case, while "Flash" carries an
    // id that no effect has. Id and name must both match.
    player->PlaySoundEffect(1, "flash");
    player->StopSoundEffect(2, "Flash");
    player->PlayBGM(2, "home");
    // The messages are compared whole, so the backtick and the trailing space belong to what is
    // expected.
    const Strings expected{"Gacha Sound Player tried play SE. But can`t find it.(id : 1 , name : flash) ",
                           "Gacha Sound Player tried stop SE. But can`t find it.(id : 2 , name : Flash) ",
                           "Gacha Sound Player tried play BGM. But can`t find it.(id : 2 , name : home) "};
    EXPECT_EQ(log.Messages(), expected);
    for (const auto& entry : log.Entries()) EXPECT_EQ(entry.type, Platform::Core::LogType::Log);
    RunFrames(10);
    EXPECT_TRUE(Starts().empty()) << "a letter-case difference is another cue";
}

TEST_F(GachaSoundPlayerTest, AnEffectNotLoadedYetIsSkippedSilently) {
    Platform::Core::LogCapture log;
    // The cue is in the player's list but Load was not called. A known effect that is not ready
    // must log nothing, unlike the unknown cues above.
    player->PlaySoundEffect(1, "Flash");
    RunFrames(10);
    EXPECT_TRUE(log.Messages().empty());
    EXPECT_TRUE(Starts().empty());
}

}  // namespace
}  // namespace Orvik::Sound::Testing
