/*
 * Checks the timelines and sounds that a tower shows while locked, while changing and once
 * unlocked, and the sound of its terminal. SetUp adds the sound sheet, builds a tower on it and
 * runs frames until its sounds are loaded. The tests then unlock the tower, replicate its
 * progress, destroy it or work its terminal, and run enough frames to pass the change. Sounds are
 * judged by counting names in the recorded starts and stops, timelines by whether their director
 * is playing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/timeline/PlayableDirector.h"
#include "platform/timeline/TimelineAsset.h"
#include "src/battle/world/LockDeviceBehaviour.h"
#include "src/battle/world/Trackable.h"
#include "src/sound/SoundSource.h"
#include "tests/sound/MusicFixture.h"

namespace Orvik::Sound::Testing {
namespace {

using Platform::Animation::PlayState;
using Platform::Core::GameObject;

// Sets the length of the change timeline and also how long the tests wait for it: 0.5 times 60 is
// 30 frames, and 5 more give some room.
constexpr double LockDeviceChangeSeconds = 0.5;

// A tower with every sound and timeline, the sounds on one sheet of their own and the timelines
// on objects beside the tower so that they outlive it.
class LockDeviceLooksTest : public MusicFixture {
protected:
    void SetUp() override {
        MusicFixture::SetUp();
        // The cue numbers 1 to 5 are the ones MakeTower hands to its sources, so both places have
        // to change together.
        sheet = AddSheet("Tower", {Cue{1, "Unlock", "Sfx", 1, false}, Cue{2, "LaserWorking", "Sfx"},
                                   Cue{3, "LaserUnlocked", "Sfx"}, Cue{4, "BallWorking", "Sfx"},
                                   Cue{5, "Unlocking", "Sfx"}});
        device = MakeTower();
        // The sheet loads.
        ASSERT_TRUE(RunUntil([&] { return Loaded(device); }));
        RunFrames(1);
    }

    // Builds on the sheet that SetUp has added, which must therefore exist first. A second tower
    // made here has the same sound names as the first, and the records cannot tell them apart by
    // name.
    Battle::LockDeviceBehaviour* MakeTower() {
        auto* root = GameObject::Create("Tower");
        // Awake runs once every part is wired.
        root->SetActive(false);
        auto* tower = root->AddComponent<Battle::LockDeviceBehaviour>();
        tower->onUnlockSE = Source(root, 1, "Unlock");
        tower->laserWorkingSE = Source(root, 2, "LaserWorking");
        tower->laserUnlockedSE = Source(root, 3, "LaserUnlocked");
        tower->ballWorkingSE = Source(root, 4, "BallWorking");
        tower->unlockingSE = Source(root, 5, "Unlocking");
        tower->redTimeline = Timeline("Red", 1.0);
        tower->changeTimeline = Timeline("Change", LockDeviceChangeSeconds);
        tower->blueTimeline = Timeline("Blue", 1.0);
        tower->trackable = root->AddComponent<Battle::Trackable>();
        root->SetActive(true);
        return tower;
    }

    // Follows all five sources without a null check, so it is meant for towers whose sources are
    // all set, as MakeTower does.
    static bool Loaded(const Battle::LockDeviceBehaviour* tower) {
        return tower->onUnlockSE->Loaded() && tower->laserWorkingSE->Loaded() && tower->laserUnlockedSE->Loaded() &&
               tower->ballWorkingSE->Loaded() && tower->unlockingSE->Loaded();
    }

    SoundSource* Source(GameObject* parent, int cue, const std::string& name) {
        auto* source = GameObject::Create(name, parent->transform())->AddComponent<SoundSource>();
        source->layer = SoundLayer("World");
        source->soundMasterData = std::make_shared<SoundMasterData>(name, sheet, cue, name);
        return source;
    }

    static Platform::Timeline::PlayableDirector* Timeline(const std::string& name, double seconds) {
        auto asset = std::make_shared<Platform::Timeline::TimelineAsset>();
        // The asset has no tracks to take a length from, so the length is given outright.
        asset->durationMode = Platform::Timeline::TimelineAsset::DurationMode::FixedLength;
        asset->fixedDuration = seconds;
        auto* director = GameObject::Create(name)->AddComponent<Platform::Timeline::PlayableDirector>();
        // Leaves the start to the tower. A director that played by itself would make the checks on
        // the three timelines meaningless.
        director->playOnAwake = false;
        director->playableAsset = asset;
        director->extrapolationMode = Platform::Timeline::DirectorWrapMode::Hold;
        return director;
    }

    static bool Playing(const Platform::Timeline::PlayableDirector* timeline) {
        return timeline->state() == PlayState::Playing;
    }
    // Counting by name keeps the checks independent of the order in which the sounds started.
    static long Count(const std::vector<std::string>& names, const std::string& name) {
        return std::count(names.begin(), names.end(), name);
    }

    std::string sheet;
    Battle::LockDeviceBehaviour* device = nullptr;
};

TEST_F(LockDeviceLooksTest, ALockedTowerShowsRedWithItsWorkingSounds) {
    EXPECT_TRUE(Playing(device->redTimeline));
    EXPECT_FALSE(Playing(device->changeTimeline));
    EXPECT_FALSE(Playing(device->blueTimeline));
    // The records are not cleared after SetUp, so the sounds that started while the tower was
    // being set up are counted here.
    const auto starts = Starts();
    EXPECT_EQ(Count(starts, "BallWorking"), 1);
    EXPECT_EQ(Count(starts, "LaserWorking"), 1);
    EXPECT_EQ(Count(starts, "LaserUnlocked"), 0);
    EXPECT_EQ(Count(starts, "Unlock"), 0);
    EXPECT_TRUE(device->trackable->enabledTrack);
}

// Red stops at once; blue and the unlocked sounds follow only once the change has played.
TEST_F(LockDeviceLooksTest, UnlockingChangesTheLooksFromRedToBlueThroughTheChange) {
    device->Unlock();
    // Two frames are far fewer than the 30 of the change, so this looks at the tower in the middle
    // of it.
    RunFrames(2);
    EXPECT_FALSE(Playing(device->redTimeline));
    EXPECT_TRUE(Playing(device->changeTimeline));
    EXPECT_FALSE(Playing(device->blueTimeline));
    EXPECT_FALSE(device->trackable->enabledTrack);
    EXPECT_EQ(Count(Starts(), "Unlock"), 1);
    EXPECT_EQ(Count(Starts(), "LaserUnlocked"), 0);

    // Runs 35 frames, past the end of the change.
    RunFrames(static_cast<int>(LockDeviceChangeSeconds * 60) + 5);
    EXPECT_FALSE(Playing(device->changeTimeline));
    EXPECT_TRUE(Playing(device->blueTimeline));
    EXPECT_EQ(Count(Starts(), "LaserUnlocked"), 1);
    EXPECT_EQ(Count(Stops(), "BallWorking"), 1);
    EXPECT_EQ(Count(Stops(), "LaserWorking"), 1);

    // Unlocked for good: a second unlock plays nothing again.
    device->Unlock();
    RunFrames(5);
    EXPECT_EQ(Count(Starts(), "Unlock"), 1);
}

// A peer that joins late finds the tower unlocked at once, before its sounds have loaded.
TEST_F(LockDeviceLooksTest, ATowerUnlockedWhileItsSoundsLoadNeverStartsItsWorkingSounds) {
    // The tower from SetUp has already started working sounds of the same names, and they would
    // otherwise be counted for the late one.
    Platform::Audio::SoundRecorder::Clear();
    auto* late = MakeTower();
    // No frame has run since the tower was made. Full progress thus arrives while it is still
    // loading, and the working sounds must stay silent once they are ready.
    late->ReplicateProgression(late->maxProgress);
    ASSERT_TRUE(RunUntil([&] { return Loaded(late); }));
    RunFrames(static_cast<int>(LockDeviceChangeSeconds * 60) + 5);
    EXPECT_EQ(Count(Starts(), "BallWorking"), 0);
    EXPECT_EQ(Count(Starts(), "LaserWorking"), 0);
    EXPECT_EQ(Count(Starts(), "LaserUnlocked"), 1);
    EXPECT_TRUE(Playing(late->blueTimeline));
}

TEST_F(LockDeviceLooksTest, ATowerDestroyedDuringTheChangeNeverTurnsBlue) {
    // Kept aside because the tower cannot be asked for it after its destruction.
    auto* blue = device->blueTimeline;
    device->Unlock();
    RunFrames(2);
    Platform::Core::Object::Destroy(device->gameObject());
    // Waits beyond the moment at which blue would have started, since an earlier look would prove
    // nothing.
    RunFrames(static_cast<int>(LockDeviceChangeSeconds * 60) + 5);
    EXPECT_FALSE(Playing(blue));
    EXPECT_EQ(Count(Starts(), "LaserUnlocked"), 0);
}

TEST_F(LockDeviceLooksTest, TheTerminalSoundsWhileSomeoneWorksThere) {
    device->WakeUpTerminal();
    RunFrames(1);
    EXPECT_TRUE(device->TerminalWorking());
    EXPECT_EQ(Count(Starts(), "Unlocking"), 1);
    // The sound runs until the terminal is shut down, so its stop is recorded here and not before.
    device->ShutdownTerminal();
    RunFrames(1);
    EXPECT_FALSE(device->TerminalWorking());
    EXPECT_EQ(Count(Stops(), "Unlocking"), 1);
}

}  // namespace
}  // namespace Orvik::Sound::Testing
