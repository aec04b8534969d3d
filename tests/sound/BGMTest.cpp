/*
 * Plays short music pieces through the shared BGMPlayer and checks what it reports against the
 * recorded starts and stops and the cue sheet load counts. Play requests do not take effect within
 * the call, so the tests advance frames until the wanted record is current and loaded. A replaced
 * or stopped piece keeps its source for a while before release, and several tests depend on that
 * delay. BGMSwitcher and BGM components feed the same player, so their requests show up in the
 * same recorded order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AtomListener.h"
#include "platform/audio/AtomSource.h"
#include "platform/audio/CueSheetRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "src/sound/BGM.h"
#include "src/sound/BGMPlayer.h"
#include "src/sound/BGMSwitcher.h"
#include "src/sound/Listener.h"
#include "src/sound/SoundSource.h"
#include "tests/sound/MusicFixture.h"

namespace Orvik::Sound {
namespace {

using Platform::Audio::CueSheetRegistry;
using Strings = std::vector<std::string>;

class BGMPlayerTest : public Testing::MusicFixture {
protected:
    // The time scale is global and one test sets it to 0. Resetting it here also covers a test
    // that leaves early through a failed ASSERT, which would otherwise pass a paused clock on to
    // the next one.
    void TearDown() override {
        Platform::Core::Time::SetTimeScale(1);
        MusicFixture::TearDown();
    }

    // Runs until `record` is the music playing.
    bool PlaysNow(const std::shared_ptr<const SoundMasterData>& record) {
        // Loaded is part of the condition because a source can be current without being playable:
        // a piece that failed to load is also returned by CurrentSound.
        return RunUntil([&] {
            auto* current = BGMPlayer::Instance()->CurrentSound();
            return current && current->SoundMasterData() == record && current->Loaded();
        });
    }
    // Returns null once the player has dropped the source of this record. The release tests read
    // that null as proof that the source is gone, so callers that dereference the result must know
    // the source is still held.
    static SoundSource* SourceOf(const std::shared_ptr<const SoundMasterData>& record) {
        const auto& map = BGMPlayer::Instance()->SoundSourceMap();
        auto it = map.find(record->Id);
        return it == map.end() ? nullptr : it->second.get();
    }
};

TEST_F(BGMPlayerTest, AQuickReturnReplaysTheKeptSourceWithoutALoad) {
    auto a = Music("A");
    auto b = Music("B");
    auto* player = BGMPlayer::Instance();
    player->Play(a);
    ASSERT_TRUE(PlaysNow(a));
    // Kept for comparison after the return to A: the same pointer there means that the source was
    // reused and not built again.
    auto* sourceOfA = SourceOf(a);
    ASSERT_NE(sourceOfA, nullptr);
    EXPECT_EQ(sourceOfA->gameObject(), player->gameObject()) << "music sources sit on the player's own object";
    EXPECT_EQ(*sourceOfA->layer, SoundLayer("BGM"));

    // The music already playing goes on.
    player->Play(a);
    // Requests run over later frames, so a restart caused by the second Play would need some
    // frames to appear in the record.
    RunFrames(5);
    EXPECT_EQ(Starts(), Strings{"A"});

    player->Play(b);
    ASSERT_TRUE(PlaysNow(b));
    // Being replaced by B puts A on the release schedule. Playing A again has to take it off, or
    // the piece would be released while it is current.
    EXPECT_TRUE(player->SoundSourceReleaseAt().count("A"));
    player->Play(a);
    ASSERT_TRUE(PlaysNow(a));
    EXPECT_EQ(SourceOf(a), sourceOfA);
    EXPECT_EQ(CueSheetRegistry::LoadCount("A"), 1);
    EXPECT_FALSE(player->SoundSourceReleaseAt().count("A"));
    EXPECT_EQ(Starts(), (Strings{"A", "B", "A"}));
    // Three starts but two stops, because the second run of A is still playing.
    EXPECT_EQ(Stops(), (Strings{"A", "B"}));
    // The music player follows the music layer's listener, made under the root on demand.
    auto* listener = Listener::Get(SoundLayer("BGM"));
    ASSERT_NE(listener, nullptr);
    EXPECT_EQ(listener->gameObject()->name(), "Listener - BGM");
    EXPECT_EQ(Platform::Audio::SoundRecorder::Records().back().listener, "Listener - BGM");
}

TEST_F(BGMPlayerTest, AStoppedPieceGoesAfterTenSecondsOfRealTimeEvenWithTheGamePaused) {
    auto a = Music("A");
    auto* player = BGMPlayer::Instance();
    player->Play(a);
    ASSERT_TRUE(PlaysNow(a));
    player->Stop();
    EXPECT_EQ(player->CurrentSound(), nullptr);
    // With game time standing still, the release can only come due if it is counted in unscaled
    // time.
    Platform::Core::Time::SetTimeScale(0);
    RunFrames(590);  // 9.83 s
    ASSERT_NE(SourceOf(a), nullptr);
    // The waiting source still holds its sheet, which is what makes a quick return possible
    // without a load.
    EXPECT_EQ(CueSheetRegistry::ReferenceCount("A"), 1);
    // 590 + 12 = 602 frames, about 10.03 s at 60 frames a second, just past the ten second limit.
    RunFrames(12);
    EXPECT_EQ(SourceOf(a), nullptr);
    EXPECT_EQ(CueSheetRegistry::ReferenceCount("A"), 0) << "the destroyed source released its sheet";
    EXPECT_EQ(CueSheetRegistry::UnloadCount("A"), 1);

    Platform::Core::Time::SetTimeScale(1);
    player->Play(a);
    ASSERT_TRUE(PlaysNow(a));
    // The sheet was unloaded together with the source, so this return needs a second load, unlike
    // a return within the ten seconds.
    EXPECT_EQ(CueSheetRegistry::LoadCount("A"), 2);
    EXPECT_EQ(Starts(), (Strings{"A", "A"}));
}

TEST_F(BGMPlayerTest, PauseKeepsThePieceForResumeAndStopForgetsIt) {
    auto a = Music("A");
    auto* player = BGMPlayer::Instance();
    player->Play(a);
    ASSERT_TRUE(PlaysNow(a));
    player->Pause();
    RunFrames(2);
    player->Resume();
    ASSERT_TRUE(PlaysNow(a));
    EXPECT_EQ(Starts(), (Strings{"A", "A"})) << "the paused piece starts again from its beginning";

    player->Stop();
    player->Resume();
    // Half a second of frames, enough for a request wrongly kept by Stop to show itself as a third
    // start.
    RunFrames(30);
    EXPECT_EQ(player->CurrentSound(), nullptr);
    EXPECT_EQ(Starts(), (Strings{"A", "A"}));
    // Without music both change nothing.
    player->Stop();
    player->Pause();
    // Two starts and two stops: the last Stop and Pause found nothing playing and added no entry.
    EXPECT_EQ(Stops(), (Strings{"A", "A"}));
}

TEST_F(BGMPlayerTest, RapidRequestsDropTheOldestWaitingOneAndEndOnTheLast) {
    auto a = Music("A");
    auto b = Music("B");
    auto c = Music("C");
    auto* player = BGMPlayer::Instance();
    // Three requests arrive with no frame between them. C pushes out A, the oldest still waiting,
    // while B stays in line and starts before C. A is dropped so early that its sheet is not even
    // loaded.
    player->Play(a);
    player->Play(b);
    player->Play(c);
    ASSERT_TRUE(PlaysNow(c));
    RunFrames(30);
    EXPECT_EQ(Starts(), (Strings{"B", "C"}));
    EXPECT_EQ(CueSheetRegistry::LoadCount("A"), 0);
}

TEST_F(BGMPlayerTest, AFailedPieceIsASilentCurrentSourceAndABrokenRequestIsLoggedAndSkipped) {
    auto a = Music("A");
    auto b = Music("B");
    auto missing = std::make_shared<SoundMasterData>("Missing", "Sound/Missing", 1, "Missing");
    auto* player = BGMPlayer::Instance();
    player->Play(a);
    ASSERT_TRUE(PlaysNow(a));
    player->Play(missing);
    // PlaysNow would never become true here because it asks for a loaded source, so the wait is
    // for Failed instead.
    ASSERT_TRUE(RunUntil([&] { return player->CurrentSound() && player->CurrentSound()->Failed(); }));
    EXPECT_EQ(Stops(), Strings{"A"}) << "the previous music stopped first";
    EXPECT_EQ(Starts(), Strings{"A"});

    Platform::Core::LogCapture log;
    // The log capture must exist before this request runs. B follows at once to show that a null
    // record does not block the request behind it.
    player->Play(nullptr);
    player->Play(b);
    ASSERT_TRUE(PlaysNow(b));
    EXPECT_TRUE(log.Contains("BGMPlayer: no music record"));
    EXPECT_EQ(Starts(), (Strings{"A", "B"}));
    EXPECT_TRUE(player->SoundSourceReleaseAt().count("Missing")) << "the failed source goes like any other";
}

TEST_F(BGMPlayerTest, ControlsReachTheSourcesHeldNowNotLaterOnes) {
    auto a = Music("A");
    auto b = Music("B");
    auto c = Music("C");
    auto* player = BGMPlayer::Instance();
    player->Play(a);
    ASSERT_TRUE(PlaysNow(a));
    player->Play(b);
    ASSERT_TRUE(PlaysNow(b));
    // At this point the player holds two sources: B, which is playing, and A, which was replaced
    // moments ago and waits for its release. C gets its source after both calls, so neither value
    // reaches it.
    player->SetFloatValue("Matching", 1);
    player->SetSelectorLabel("Mood", "Calm");
    player->Play(c);
    ASSERT_TRUE(PlaysNow(c));
    struct Case {
        const std::shared_ptr<const SoundMasterData>* record;
        bool reached;
    };
    for (const Case& expected : {Case{&a, true}, Case{&b, true}, Case{&c, false}}) {
        SCOPED_TRACE((*expected.record)->Id);
        // The source of A is dereferenced without a check, which holds as long as the steps above
        // take less than the ten seconds it is kept.
        auto* atom = SourceOf(*expected.record)->AtomSource();
        ASSERT_NE(atom, nullptr);
        const auto& controls = atom->Player()->ParameterControls();
        EXPECT_EQ(controls.count("Matching") == 1, expected.reached);
        EXPECT_EQ(atom->Player()->SelectorLabels().count("Mood") == 1, expected.reached);
    }
}

TEST_F(BGMPlayerTest, TheSwitcherClampsItsIndexAndTheSceneMusicAsksBeforeItsFirstFrame) {
    auto first = Music("First");
    auto second = Music("Second");
    auto* switcher = Platform::Core::GameObject::Create("Switcher")->AddComponent<BGMSwitcher>();
    switcher->Play(0);  // nothing to choose from
    RunFrames(3);
    EXPECT_EQ(BGMPlayer::Instance()->CurrentSound(), nullptr);
    switcher->soundMasterDataCollection = {first, second};
    // With two entries the valid indexes are 0 and 1, so 5 becomes 1 and plays Second, and -1
    // below becomes 0 and plays First.
    switcher->Play(5);
    ASSERT_TRUE(PlaysNow(second));
    switcher->Play(-1);
    ASSERT_TRUE(PlaysNow(first));
    switcher->Stop();
    EXPECT_EQ(BGMPlayer::Instance()->CurrentSound(), nullptr);

    // Two scene pieces that play by themselves: both ask, the later one ends up playing.
    {
        // Both components get their record and autoPlay inside the batch, so the values are in
        // place before either has its first frame.
        Platform::Core::CreationBatch batch;
        for (const auto& record : {first, second}) {
            auto* bgm = Platform::Core::GameObject::Create("BGM")->AddComponent<BGM>();
            bgm->soundMasterData = record;
            bgm->autoPlay = true;
        }
    }
    ASSERT_TRUE(PlaysNow(second));
    RunFrames(10);
    // The first two entries come from the switcher, the last two from the scene pieces. Two
    // waiting requests fit in line together, so First is still heard before Second replaces it.
    EXPECT_EQ(Starts(), (Strings{"Second", "First", "First", "Second"}));
}

TEST_F(BGMPlayerTest, DestroyingThePlayerStopsTheMusicAndTheNextUseMakesANewOne) {
    auto a = Music("A");
    auto* player = BGMPlayer::Instance();
    player->Play(a);
    ASSERT_TRUE(PlaysNow(a));
    Platform::Core::Object::Destroy(player->gameObject());
    RunFrames(3);
    EXPECT_EQ(Stops(), Strings{"A"});
    // The sheet is released with the player's object after three frames, without the ten second
    // wait of a stopped piece.
    EXPECT_EQ(CueSheetRegistry::ReferenceCount("A"), 0);
    auto* next = BGMPlayer::Instance();
    EXPECT_EQ(next->gameObject()->name(), "BGMPlayer");
    next->Play(a);
    ASSERT_TRUE(PlaysNow(a));
}

}  // namespace
}  // namespace Orvik::Sound
