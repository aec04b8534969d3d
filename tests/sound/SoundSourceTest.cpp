/*
 * Drives a SoundSource through loading, playing, unloading and destruction, and checks the outcome
 * from outside. The fixture supplies a root and named cue sheets; each test makes sources,
 * advances simulated frames, then reads what the sound recorder logged and how many references the
 * sheet registry still counts. Load requests finish over later frames, so a test has to run frames
 * until a state is reached before it can assert on it. Reference counts are the recurring check: a
 * sheet must be let go when its source unloads, moves on to another record or is destroyed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AtomSource.h"
#include "platform/audio/AudioMiddleware.h"
#include "platform/audio/CueSheet.h"
#include "platform/audio/CueSheetRegistry.h"
#include "platform/audio/SoundRecorder.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "src/sound/Listener.h"
#include "src/sound/SoundRoot.h"
#include "src/sound/SoundSource.h"
#include "tests/sound/SoundFixture.h"

namespace Orvik::Sound {
namespace {

using Platform::Audio::CueSheetRegistry;
using Platform::Audio::SoundRecord;
using Platform::Audio::SoundRecorder;
using Platform::Core::Ref;

class SoundSourceTest : public Testing::SoundFixture {
protected:
    // The base fixture is set up first, then the root is made and given one frame, so it is
    // already there when a test body creates its first source.
    void SetUp() override {
        SoundFixture::SetUp();
        root = CreateRoot();
        RunFrames(1);
    }
    // With withLayer false the layer stays unset, which the first test needs to provoke the
    // missing-layer warning. The source belongs to its game object, so the returned pointer
    // dangles once that object is destroyed.
    SoundSource* NewSource(const std::string& name, bool withLayer = true) {
        auto* source = Platform::Core::GameObject::Create(name)->AddComponent<SoundSource>();
        if (withLayer) source->layer = SoundLayer("World");
        return source;
    }
    SoundRoot* root = nullptr;
};

TEST_F(SoundSourceTest, PlayWaitsForTheLoadAndThePlayRecordsTheEffectiveVolume) {
    auto* source = NewSource("Door", false);
    source->Load(Master("SE", 1, "Click"));
    // One Play comes in the same frame as the Load and another a frame later. Neither may start a
    // sound, nor be remembered and started once the sheet arrives: the later check expects exactly
    // one start.
    source->Play();
    RunFrames(1);
    source->Play();
    EXPECT_TRUE(Recorded(SoundRecord::Kind::Start).empty()) << "nothing plays before the sheet has loaded";
    ASSERT_TRUE(RunUntil([&] { return source->Loaded(); }, 60));

    root->SetSfxVolume(0.8f, false);
    source->SetVolume(0.5f);
    RunFrames(1);
    // The capture begins after the two early Play calls, so the count of one belongs to the single
    // call below.
    Platform::Core::LogCapture log;
    source->Play();
    EXPECT_EQ(log.Count("SoundLayer is not set."), 1) << "warned once per call";
    ASSERT_EQ(Recorded(SoundRecord::Kind::Start), (std::vector<std::string>{"Door:Click"})) << "and still played";
    // The recorded volume is the product of both settings: 0.8 for the effects category times 0.5
    // for the source gives 0.4.
    EXPECT_FLOAT_EQ(SoundRecorder::Records().back().volume, 0.4f);
    EXPECT_EQ(SoundRecorder::Records().back().category, "Sfx");

    source->LoadAndPlay(Master("SE", 2, "Cancel"));
    ASSERT_TRUE(RunUntil([&] { return Recorded(SoundRecord::Kind::Start).size() == 2; }, 60));
    EXPECT_EQ(Recorded(SoundRecord::Kind::Start).back(), "Door:Cancel");

    // Two records of the same sheet have been loaded by now, so a count of zero proves that
    // neither load left a reference behind.
    source->Unload();
    ASSERT_TRUE(RunUntil([&] { return source->State() == SoundSource::LoadState::None; }, 10));
    RunFrames(1);
    EXPECT_EQ(CueSheetRegistry::ReferenceCount("SE"), 0);
    EXPECT_TRUE(source->Cue().IsEmpty());
    // Play on an unloaded source is ignored, so the total stays at the two earlier starts.
    source->Play();
    EXPECT_EQ(Recorded(SoundRecord::Kind::Start).size(), 2u);
}

// Four requests arrive with no frame between them. The first is dropped before its sheet is
// touched, and the other three run in order: BGM and Voice are each loaded once and released
// again, and Jingle is the one that stays.
TEST_F(SoundSourceTest, FourLoadsBeforeATickDropTheFirstAndEndOnTheLast) {
    auto* source = NewSource("Radio");
    RunFrames(1);
    source->Load(Master("SE", 1, "Click"));
    source->Load(Master("BGM", 1, "Title"));
    source->Load(Master("Voice", 1, "Hello"));
    source->Load(Master("Jingle", 1, "Win"));
    // Loaded alone could already be true for BGM or Voice on the way, so the cue name is checked
    // too.
    ASSERT_TRUE(RunUntil([&] { return source->Loaded() && source->SoundMasterData()->CueName() == "Win"; }, 300));
    RunFrames(2);
    EXPECT_EQ(CueSheetRegistry::LoadCount("SE"), 0) << "the oldest waiting request was dropped";
    for (const char* sheet : {"BGM", "Voice"}) {
        EXPECT_EQ(CueSheetRegistry::LoadCount(sheet), 1) << sheet;
        EXPECT_EQ(CueSheetRegistry::ReferenceCount(sheet), 0) << sheet << " was released before the next load";
    }
    EXPECT_EQ(CueSheetRegistry::ReferenceCount("Jingle"), 1);
    EXPECT_EQ(root->LoadedAssets().size(), 1u);
}

// A broken sheet is registered but never becomes ready, so the source leaves the loading state
// only through its timeout. The failed load keeps its reference until another load replaces it.
TEST_F(SoundSourceTest, ABrokenSheetTimesOutOnScaledTimeAndTheNextLoadReleasesIt) {
    AddSheet("Broken", R"([{"id": 1, "name": "Nothing", "category": "Sfx", "length": 1}])");
    CueSheetRegistry::MarkBroken("Broken");
    auto* source = NewSource("Wind");
    Platform::Core::LogCapture log;
    source->Load(Master("Broken", 1, "Nothing"));
    ASSERT_TRUE(RunUntil([&] { return CueSheetRegistry::ReferenceCount("Broken") == 1; }, 60));

    // Five seconds pass with the time scale at zero and must not count towards the limit. The
    // scale has to go back to 1 afterwards, or the timeout below would never be reached.
    Platform::Core::Time::SetTimeScale(0);
    RunSeconds(5);
    EXPECT_TRUE(source->Loading()) << "a paused game does not time the load out";
    Platform::Core::Time::SetTimeScale(1);
    // After 2.5 s of running time the load is still pending, and it must fail within the next 60
    // frames. This brackets the limit without fixing it to an exact frame.
    RunSeconds(2.5);
    EXPECT_TRUE(source->Loading());
    ASSERT_TRUE(RunUntil([&] { return source->Failed(); }, 60));
    EXPECT_TRUE(log.Contains(Platform::Core::LogType::Log, "[SoundSource] Loading acb timeout  Nothing"));
    EXPECT_EQ(CueSheetRegistry::ReferenceCount("Broken"), 1) << "kept until the source lets go";
    source->Play();
    EXPECT_TRUE(Recorded(SoundRecord::Kind::Start).empty());

    source->Load(Master("SE", 1, "Click"));
    ASSERT_TRUE(RunUntil([&] { return source->Loaded(); }, 120));
    RunFrames(1);
    // The reference taken by the failed load is given back when SE replaces it, and the single
    // unload shows that it is released once, not twice.
    EXPECT_EQ(CueSheetRegistry::ReferenceCount("Broken"), 0) << "the failed load's registration does not leak";
    EXPECT_EQ(CueSheetRegistry::UnloadCount("Broken"), 1);
}

// Unlike a broken sheet, a missing one never reaches the root: the source fails with nothing
// registered, so there is nothing to release.
TEST_F(SoundSourceTest, AMissingSheetFailsWithItsLogLineAndRegistersNothing) {
    auto* source = NewSource("Ghost");
    Platform::Core::LogCapture log;
    auto master = std::make_shared<SoundMasterData>("ghost-id", "Sound/Missing.acb", 4, "Boo");
    source->Load(master);
    ASSERT_TRUE(RunUntil([&] { return source->Failed(); }, 60));
    EXPECT_TRUE(log.Contains(Platform::Core::LogType::Log, "[SoundSource] loaded acb is null for SoundMaster: Boo(ghost-id)"));
    EXPECT_TRUE(root->LoadedAssets().empty());
    source->Play();
    EXPECT_TRUE(Recorded(SoundRecord::Kind::Start).empty());

    // Called without a record, the wait applies to the one that has already failed. It must end
    // with an exception, as waiting for a load that is over would never return.
    auto replay = source->WaitForLoadAndPlay();
    EXPECT_TRUE(Failure(replay, 10)) << "a failed record does not play";
    EXPECT_TRUE(log.Contains("[TaskQueue] Error: "));
}

// Runs one wait through each way it can end. The task has to complete in all four cases, and it
// completes without an exception only when the sound was played.
TEST_F(SoundSourceTest, EveryWaitForLoadAndPlayEnds) {
    AddSheet("Broken", R"([{"id": 1, "name": "Nothing", "category": "Sfx", "length": 1}])");
    CueSheetRegistry::MarkBroken("Broken");
    enum class Ending { Played, Dropped, LoadFailed, Destroyed };
    for (Ending ending : {Ending::Played, Ending::Dropped, Ending::LoadFailed, Ending::Destroyed}) {
        SCOPED_TRACE(static_cast<int>(ending));
        auto* source = NewSource("Waiter");
        // The raw pointer dangles once the object is destroyed, while the Ref then tests false.
        // The cleanup below relies on this to skip a source that is already gone.
        Ref<SoundSource> sourceRef(source);
        auto wanted = ending == Ending::LoadFailed ? Master("Broken", 1, "Nothing") : Master("SE", 1, "Click");
        auto wait = source->WaitForLoadAndPlay(wanted);
        // Three more requests in the same frame make four in total, which pushes out the oldest
        // one, the request being waited for.
        if (ending == Ending::Dropped)
            for (int i = 0; i < 3; ++i) source->Load(Master("SE", 2, "Cancel"));
        if (ending == Ending::Destroyed) {
            RunFrames(3);
            Platform::Core::Object::Destroy(source->gameObject());
        }
        // The limit of 400 frames has to outlast the timeout of the broken sheet, the slowest of
        // the four endings.
        ASSERT_TRUE(RunUntil([&] { return wait.IsCompleted(); }, 400)) << "the caller is never left waiting";
        EXPECT_EQ(wait.Exception() == nullptr, ending == Ending::Played);
        if (ending == Ending::Played) EXPECT_EQ(Recorded(SoundRecord::Kind::Start).back(), "Waiter:Click");
        if (sourceRef) Platform::Core::Object::Destroy(source->gameObject());
        RunFrames(30);
        EXPECT_EQ(CueSheetRegistry::ReferenceCount("SE"), 0) << "a destroyed source leaves no registration";
        EXPECT_EQ(CueSheetRegistry::ReferenceCount("Broken"), 0);
        SoundRecorder::Clear();
    }
}

TEST_F(SoundSourceTest, TemplateRecordsLoadOnCreationAndPlayWhenAsked) {
    for (bool playOnCreation : {false, true}) {
        SCOPED_TRACE(playOnCreation);
        auto* source = NewSource(playOnCreation ? "Auto" : "Manual");
        // The record and the flag are set before the first frame, since that frame is what starts
        // the load.
        source->soundMasterData = Master("Voice", 2, "Scream");
        source->playOnCreation = playOnCreation;
        RunFrames(1);
        ASSERT_TRUE(source->Loading()) << static_cast<int>(source->State());
        auto wait = source->WaitForLoadAndPlay();
        Await(wait, 60);
        // The explicit wait accounts for one start and playOnCreation adds another, so the Auto
        // source is expected to list "Auto:Scream" twice and the Manual one "Manual:Scream" once.
        std::vector<std::string> expected(playOnCreation ? 2 : 1, source->gameObject()->name() + ":Scream");
        EXPECT_EQ(Recorded(SoundRecord::Kind::Start), expected);
        Platform::Core::Object::Destroy(source->gameObject());
        RunFrames(1);
        SoundRecorder::Clear();
    }
}

TEST_F(SoundSourceTest, ASourceFollowsItsLayersListenerAndDropsItWhenItGoes) {
    Platform::Audio::AudioMiddleware::SetInitializationDelayFrames(5);
    auto* source = NewSource("Bird");
    // Eight frames outlast the five-frame initialization delay, so the absent listener is due to
    // none being registered and not to the middleware still starting.
    RunFrames(8);
    EXPECT_FALSE(source->CurrentListener()) << "no listener registered for the layer";
    auto created = Listener::GetOrCreate(SoundLayer("World"));
    auto* listener = Await(created, 60);
    ASSERT_TRUE(listener);
    ASSERT_TRUE(RunUntil([&] { return source->CurrentListener() == listener; }, 10));
    EXPECT_EQ(source->AtomSource()->Listener(), listener->AudioAtomListener());
    EXPECT_EQ(source->CurrentLayer(), SoundLayer("World"));

    auto* other = Listener::GetOrCreate(SoundLayer("Ui")).GetResult();
    source->SetLayer(SoundLayer("Ui"));
    RunFrames(2);
    EXPECT_EQ(source->CurrentListener(), other);

    // Losing its listener also clears the layer of the source. With no layer left to look up, the
    // listener created for "Ui" afterwards is not attached.
    Platform::Core::Object::Destroy(other->gameObject());
    RunFrames(2);
    EXPECT_FALSE(source->CurrentListener());
    EXPECT_FALSE(source->layer) << "the source keeps no layer";
    auto again = Listener::GetOrCreate(SoundLayer("Ui"));
    Await(again, 60);
    RunFrames(3);
    EXPECT_FALSE(source->CurrentListener()) << "a later listener of the layer is not picked up";
}

TEST_F(SoundSourceTest, LabelsReachPlayingSoundsOnlyWithUpdateAllAndControlsAtOnce) {
    auto* source = NewSource("Steps");
    source->LoadAndPlay(Master("BGM", 3, "Battle"));
    // A sound has to be playing before the test continues, because the checks below index the
    // first entry of the player's playing list.
    ASSERT_TRUE(RunUntil([&] { return !Recorded(SoundRecord::Kind::Start).empty(); }, 60));
    auto* player = source->AtomSource()->Player();
    // A label is only stored at first. Setting a control updates the playing sound, and that
    // update carries the stored label along, which is why "Wood" appears without UpdateAll.
    source->SetSelectorLabel("Footsteps", "Wood");
    EXPECT_EQ(player->Playing().at(0).labels.count("Footsteps"), 0u);
    source->SetFloatValue("Creature", 0.6f);
    EXPECT_FLOAT_EQ(player->Playing().at(0).controls.at("Creature"), 0.6f);
    EXPECT_EQ(player->Playing().at(0).labels.at("Footsteps"), "Wood") << "the control's update re-applies everything";
    source->SetSelectorLabel("Footsteps", "Sand");
    source->UpdateAll();
    EXPECT_EQ(player->Playing().at(0).labels.at("Footsteps"), "Sand");
}

TEST_F(SoundSourceTest, DestroyWhenPlayEndWaitsForTheEndOrTenSeconds) {
    struct Case {
        int cueId;
        const char* cue;
        double before, by;  // seconds: still there / gone
    };
    // Step ends by itself: its object is there at 0.2 s and gone by 0.6 s. Title plays on, so its
    // object goes through the ten-second cap, still there at 9.5 s and gone by 10.3 s.
    for (const Case c : {Case{3, "Step", 0.2, 0.6}, Case{1, "Title", 9.5, 10.3}}) {
        SCOPED_TRACE(c.cue);
        auto* source = NewSource("Once");
        source->LoadAndPlay(Master(c.cueId == 3 ? "SE" : "BGM", c.cueId, c.cue));
        // DestroyWhenPlayEnd is called only once the sound is really playing, so the measured time
        // starts at the sound and not at its load.
        ASSERT_TRUE(RunUntil([&] { return source->Playing() && !source->PlayEnd(); }, 60));
        source->DestroyWhenPlayEnd();
        Ref<Platform::Core::GameObject> object(source->gameObject());
        RunSeconds(c.before);
        EXPECT_TRUE(object);
        RunSeconds(c.by - c.before);
        EXPECT_FALSE(object);
        RunFrames(2);
    }
}

TEST_F(SoundSourceTest, ASourceDestroyedWhileRegisteringLeavesNoRegistration) {
    // Holds the root's queue so the source's registration waits behind it.
    auto blocker = std::make_shared<Platform::Audio::CueSheet>("Blocker", std::vector<Platform::Audio::CueSheet::Cue>{});
    root->RegisterResource(blocker).Forget();
    auto* source = NewSource("Short");
    source->Load(Master("SE", 1, "Click"));
    RunFrames(3);
    // Confirms that the source is still waiting behind the blocker. Had it finished loading, the
    // destruction below would test an ordinary release instead.
    ASSERT_TRUE(source->Loading());
    Platform::Core::Object::Destroy(source->gameObject());
    RunSeconds(1);
    EXPECT_EQ(CueSheetRegistry::ReferenceCount("SE"), 0);
    // The blocker was registered directly with the root, so destroying the source must leave its
    // reference alone.
    EXPECT_EQ(CueSheetRegistry::ReferenceCount("Blocker"), 1);
}

}  // namespace
}  // namespace Orvik::Sound
