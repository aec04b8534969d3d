/*
 * Tests the sound root's two jobs: keeping the category volumes, which it pushes to the middleware
 * each frame, and registering cue sheets through a queue that counts registrations. Most effects
 * appear a frame after the call, so tests make a call, run a frame and then read the middleware or
 * the registry, and sometimes read before the frame to show that nothing has happened yet. Volumes
 * that outlive a root do so through PlayerPrefs, which the next root reads when it starts.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "platform/assets/Addressables.h"
#include "platform/audio/AudioMiddleware.h"
#include "platform/audio/CueSheet.h"
#include "platform/audio/CueSheetRegistry.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/PlayerPrefs.h"
#include "platform/core/Time.h"
#include "src/sound/SoundRoot.h"
#include "tests/sound/SoundFixture.h"

namespace Orvik::Sound {
namespace {

using Platform::Audio::AudioMiddleware;
using Platform::Audio::CueSheet;
using Platform::Audio::CueSheetRegistry;
using Platform::Core::PlayerPrefs;

using SoundRootTest = Testing::SoundFixture;

// A sheet built in memory with a single cue, so registration can be tested without files or a
// catalog.
std::shared_ptr<CueSheet> SoundRootSheet(const std::string& name) {
    return std::make_shared<CueSheet>(name, std::vector<CueSheet::Cue>{{1, "One", "Sfx", 1, false}});
}

TEST_F(SoundRootTest, StoredVolumesReachTheMiddlewareEveryFrameScaledByTheTotal) {
    // The stored values are in place before the root starts; pushed lists what the middleware must
    // hold one frame later. With Total 0.5 and Music 0.8, Music becomes 0.4, Voice falls from its
    // default 1 to 0.5, and Jingle stays 1 because the total does not scale it. Out of range, 7 is
    // pushed as 1, -2 as 0, and a value that is not a number as the default 1.
    struct Case {
        const char* name;
        std::map<std::string, float> stored;
        std::map<std::string, float> pushed;
    };
    const Case cases[] = {
        {"nothing stored", {}, {{"Voice", 1}, {"Music", 1}, {"Sfx", 1}, {"Jingle", 1}, {"Survivor", 1}, {"Killer", 1},
                                {"Creature", 1}, {"SurvivorCantHear", 1}, {"KillerCantHear", 1}}},
        {"total and music stored", {{"Total", 0.5f}, {"Music", 0.8f}}, {{"Music", 0.4f}, {"Voice", 0.5f}, {"Sfx", 0.5f}, {"Jingle", 1}}},
        {"a stored jingle is not read", {{"Jingle", 0.2f}, {"Creature", 0.3f}}, {{"Jingle", 1}, {"Creature", 1}}},
        {"stored values out of range", {{"Music", std::nanf("")}, {"Voice", 7}, {"Sfx", -2}}, {{"Music", 1}, {"Voice", 1}, {"Sfx", 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes what the case before stored, which the new root would otherwise read.
        PlayerPrefs::DeleteAll();
        for (const auto& [category, value] : c.stored) PlayerPrefs::SetFloat(SoundRoot::GenerateCategoryVolumeKey(category), value);
        auto* root = CreateRoot();
        RunFrames(1);
        for (const auto& [category, value] : c.pushed) EXPECT_FLOAT_EQ(AudioMiddleware::GetCategoryVolume(category), value) << category;
        EXPECT_EQ(root->categoryVolumeMap->count("Total"), 0u) << "the total is no category of its own";

        // The push does not look for changes: what else set the middleware is overwritten next frame.
        AudioMiddleware::SetCategoryVolume("Music", 0);
        RunFrames(1);
        // A case that lists no Music value stores neither Music nor Total, so the default of 1 is
        // expected.
        EXPECT_FLOAT_EQ(AudioMiddleware::GetCategoryVolume("Music"), c.pushed.count("Music") ? c.pushed.at("Music") : 1);
        for (const char* category : {"Voice", "Music", "Sfx", "Total", "Jingle", "Creature"})
            if (!c.stored.count(category))
                EXPECT_FALSE(PlayerPrefs::HasKey(SoundRoot::GenerateCategoryVolumeKey(category))) << "a start writes nothing";
        // The old root must be gone before the next case creates one, since a second root beside a
        // living one destroys itself.
        Platform::Core::Object::Destroy(root->gameObject());
        RunFrames(1);
    }
}

TEST_F(SoundRootTest, SettersStoreOnlyWhenAskedAndTheNextStartReadsOnlyTheFourUserVolumes) {
    auto* root = CreateRoot();
    RunFrames(1);
    // The four setters differ in what they keep: the total is explicitly not stored, Music and
    // Jingle are stored, and KillerCantHear leaves the argument out, which also stores nothing.
    root->SetTotalVolume(0.3f, false);
    root->SetMusicVolume(0.37f, true);
    root->SetCategoryVolume("Jingle", 0.5f, true);
    root->SetCategoryVolume("KillerCantHear", 0);
    EXPECT_FLOAT_EQ(root->MusicVolume(), 0.37f);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("SoundRoot:Category:Music:Volume", -1), 0.37f) << "written at once";
    EXPECT_FLOAT_EQ(AudioMiddleware::GetCategoryVolume("Music"), 1) << "applied only by the next frame's push";
    RunFrames(1);
    // Music is scaled by the total, 0.37 * 0.3 = 0.111, and Voice is its default 1 times 0.3.
    EXPECT_FLOAT_EQ(AudioMiddleware::GetCategoryVolume("Music"), 0.37f * 0.3f);
    EXPECT_FLOAT_EQ(AudioMiddleware::GetCategoryVolume("Voice"), 0.3f);
    EXPECT_FLOAT_EQ(AudioMiddleware::GetCategoryVolume("Jingle"), 0.5f) << "not scaled by the total";
    EXPECT_FLOAT_EQ(AudioMiddleware::GetCategoryVolume("KillerCantHear"), 0);
    EXPECT_FALSE(PlayerPrefs::HasKey("SoundRoot:Category:Total:Volume"));
    EXPECT_FALSE(PlayerPrefs::HasKey("SoundRoot:Category:KillerCantHear:Volume"));
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("SoundRoot:Category:Jingle:Volume", -1), 0.5f);

    Platform::Core::Object::Destroy(root->gameObject());
    RunFrames(1);
    // A new root stands in for the next start of the game. Music comes back from the store. Jingle
    // does not, although 0.5 was written for it, because a start does not read that category.
    auto* next = CreateRoot();
    RunFrames(1);
    EXPECT_FLOAT_EQ(next->TotalVolume(), 1) << "the unsaved total is gone";
    EXPECT_FLOAT_EQ(next->MusicVolume(), 0.37f);
    EXPECT_FLOAT_EQ(AudioMiddleware::GetCategoryVolume("Jingle"), 1);
    EXPECT_FLOAT_EQ(AudioMiddleware::GetCategoryVolume("KillerCantHear"), 1);
}

TEST_F(SoundRootTest, ANewSheetHoldsTheQueueForAFifthOfASecondAndAKnownOneDoesNot) {
    auto* root = CreateRoot();
    RunFrames(1);
    auto sheet = SoundRootSheet("Hold");
    const int start = Platform::Core::Time::frameCount();
    // The time is measured through the returned task: Await runs frames until the registration is
    // done, and the frame counter gives the cost.
    auto first = root->RegisterResource(sheet);
    Await(first);
    const int held = Platform::Core::Time::frameCount() - start;
    EXPECT_GE(held, 12) << "0.2 s at 60 frames a second";
    // Allows up to three frames on top of the 12 for the queue's own steps.
    EXPECT_LE(held, 15);
    EXPECT_EQ(CueSheetRegistry::ReferenceCount("Hold"), 1);

    const int again = Platform::Core::Time::frameCount();
    auto second = root->RegisterResource(sheet);
    Await(second);
    EXPECT_LE(Platform::Core::Time::frameCount() - again, 3) << "an already registered sheet does not hold the queue";
    EXPECT_EQ(CueSheetRegistry::ReferenceCount("Hold"), 2);
    // The list has one entry for each registration, so the same sheet appears twice.
    EXPECT_EQ(root->LoadedAssets().size(), 2u);

    // Releases count per call and reach the middleware the frame after.
    root->ReleaseResource(sheet);
    RunFrames(1);
    EXPECT_EQ(CueSheetRegistry::ReferenceCount("Hold"), 1);
    // This matches the second registration. The count reaches zero with the next frame, and the
    // sheet is then unloaded exactly once.
    root->ReleaseResource(sheet);
    EXPECT_TRUE(CueSheetRegistry::Contains(*sheet)) << "not before the next frame";
    RunFrames(1);
    EXPECT_FALSE(CueSheetRegistry::Contains(*sheet));
    EXPECT_EQ(CueSheetRegistry::UnloadCount("Hold"), 1);
    // Two registrations were made and two releases used them up, so this third one must not even
    // be queued.
    root->ReleaseResource(sheet);
    EXPECT_TRUE(root->UnloadAssets().empty()) << "a release beyond the registrations does nothing";
}

TEST_F(SoundRootTest, AnEmptyRegistrationIsLoggedAndTheWaitStillEnds) {
    auto* root = CreateRoot();
    RunFrames(1);
    Platform::Core::LogCapture log;
    // The error goes to the log and not to the caller, and the task must still finish, or code
    // that awaits a registration would wait for good.
    auto registration = root->RegisterResource(nullptr);
    Await(registration, 30);
    EXPECT_TRUE(log.Contains("[TaskQueue] Error: "));
    EXPECT_TRUE(root->LoadedAssets().empty());
}

TEST_F(SoundRootTest, DestroyingTheRootReleasesEverySheetItHolds) {
    auto* root = CreateRoot();
    RunFrames(1);
    auto a = SoundRootSheet("A");
    auto b = SoundRootSheet("B");
    // One sheet is registered twice and the other once, so the root has to give back each
    // registration and not merely each sheet.
    auto both = root->RegisterResource(a);
    root->RegisterResource(a).Forget();
    root->RegisterResource(b).Forget();
    // Waits for the first registration alone; the two after it may still be in the queue when the
    // root goes.
    Await(both);
    // The root is destroyed before the next frame could carry out this release, so the pending
    // release and the destruction meet.
    root->ReleaseResource(b);
    Platform::Core::Object::Destroy(root->gameObject());
    RunFrames(1);
    EXPECT_FALSE(CueSheetRegistry::Contains(*a));
    EXPECT_FALSE(CueSheetRegistry::Contains(*b));
}

TEST_F(SoundRootTest, DspBusSnapshotsAndASecondRoot) {
    auto* root = CreateRoot();
    RunFrames(1);
    Platform::Core::LogCapture log;
    // A named snapshot is faded in over 300 ms and its name is logged. The empty name below goes
    // back to no snapshot at once, with a transition of 0.
    root->SetDSPBus("Muffled");
    EXPECT_EQ(AudioMiddleware::AppliedDspBusSnapshotName(), "Muffled");
    EXPECT_EQ(AudioMiddleware::LastDspBusTransitionMs(), 300);
    EXPECT_TRUE(log.Contains(Platform::Core::LogType::Log, "Muffled"));
    root->SetDSPBus("");
    EXPECT_EQ(AudioMiddleware::AppliedDspBusSnapshotName(), "");
    EXPECT_EQ(AudioMiddleware::LastDspBusTransitionMs(), 0);

    root->SetMusicVolume(0.25f, false);
    auto* second = Platform::Core::GameObject::Create("SecondRoot");
    auto* duplicate = second->AddComponent<SoundRoot>();
    // The duplicate gets a different Music volume, so a push from it would show as 0.9 in place of
    // the first root's 0.25.
    duplicate->categoryVolumeMap = std::map<std::string, float>{{"Music", 0.9f}};
    // The reference tests false once the object is destroyed, whereas the plain pointer could no
    // longer be used to find that out.
    Platform::Core::Ref<Platform::Core::GameObject> secondRef(second);
    RunFrames(2);
    EXPECT_EQ(SoundRoot::Instance(), root);
    EXPECT_FALSE(secondRef) << "the duplicate destroys its own object";
    EXPECT_FLOAT_EQ(AudioMiddleware::GetCategoryVolume("Music"), 0.25f);
}

}  // namespace
}  // namespace Orvik::Sound
