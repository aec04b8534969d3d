/*
 * Checks how the camera organizer queues transits, keeps a record per priority and returns to
 * recorded cameras. A transit is carried out in later frames, so tests run frames until the
 * transit events stop, then read the live camera's name, the records and the events gathered by
 * the stage. Templates are told apart by name. The followed target is set separately from
 * transits, and it can bring in a weapon camera or stop the following.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Debug.h"
#include "platform/core/Object.h"
#include "tests/battle/hudcamera/HudCameraStage.h"

namespace {

using namespace Orvik::Testing;
using Orvik::Battle::AbstractCamera;
using Orvik::Battle::CameraOrganizer;
using Platform::Assets::AssetReference;
using Platform::CameraRig::CameraBlendStyle;
using Platform::Core::Ref;

using CameraOrganizerTest = HudCameraStage;

TEST_F(CameraOrganizerTest, ATransitWithoutATemplateUsesTheDefaultCamera) {
    const std::vector<AssetReference> missing{AssetReference(), AssetReference("")};
    for (const auto& reference : missing) {
        organizer->Transit(reference, CameraOrganizer::BaseCameraPriority);
        ASSERT_TRUE(RunFramesUntilIdle(30));
        EXPECT_EQ(LiveName(), "Default");
        // Records are keyed by priority, and 1 is the base priority passed above. The check comes
        // before at(), which throws for a missing key.
        ASSERT_TRUE(organizer->ActiveCameras().count(1));
        EXPECT_EQ(organizer->ActiveCameras().at(1).CameraTemplateAsset, defaultCamera) << "recorded after the substitution";
    }
}

TEST_F(CameraOrganizerTest, FiveTransitsInOneFrameDropTheFirstAndRunTheRestInOrder) {
    const std::vector<std::string> names{"A", "B", "C", "D", "E"};
    std::vector<AssetReference> templates;
    for (const auto& name : names) templates.push_back(CameraTemplate(name));
    // All five are asked for before a frame runs. Each has its own priority, 1 to 5, so none can
    // replace another's record, and E ends with 5.
    for (std::size_t i = 0; i < templates.size(); ++i) organizer->Transit(templates[i], static_cast<int>(i) + 1);
    ASSERT_TRUE(RunFramesUntilIdle(60));
    EXPECT_EQ(transitNames, (std::vector<std::string>{"B", "C", "D", "E"}));
    EXPECT_EQ(LiveName(), "E");
    EXPECT_EQ(organizer->CurrentCamera()->Priority(), 5);
}

TEST_F(CameraOrganizerTest, ReleasingAPriorityReturnsToTheHighestRecordedOne) {
    auto* a = Target("a");
    auto* b = Target("b");
    // A is recorded at priority 2 and B at 1. B is asked for last, so it is live although its
    // priority is lower.
    organizer->Transit(CameraTemplate("A"), a, CameraOrganizer::OverriddenCameraPriority);
    organizer->Transit(CameraTemplate("B"), b, CameraOrganizer::BaseCameraPriority);
    ASSERT_TRUE(RunFramesUntilIdle(60));
    EXPECT_EQ(LiveName(), "B") << "the last transit is live whatever the priorities";

    // Dropping record 1 leaves record 2 as the highest, so A is made live again from its recorded
    // template and target.
    organizer->ReleaseCamera(CameraOrganizer::BaseCameraPriority);
    ASSERT_TRUE(RunFramesUntilIdle(60));
    EXPECT_EQ(LiveName(), "A");
    auto* live = dynamic_cast<Orvik::Battle::TpsCamera*>(organizer->CurrentCamera());
    ASSERT_NE(live, nullptr);
    EXPECT_EQ(live->Priority(), 2);
    EXPECT_EQ(live->virtualCamera->Follow(), a->transform()) << "with its recorded target";

    // Clears the tallies so that the zero below speaks for the two releases alone.
    ResetTransits();
    organizer->ReleaseCamera(CameraOrganizer::WatcherCameraPriority);  // never recorded
    organizer->ReleaseCamera(CameraOrganizer::OverriddenCameraPriority);  // the last record
    ASSERT_TRUE(RunFramesUntilIdle(60));
    EXPECT_EQ(transits, 0);
    EXPECT_TRUE(organizer->ActiveCameras().empty());
    EXPECT_EQ(LiveName(), "A") << "nothing left to return to: the camera stays";
}

TEST_F(CameraOrganizerTest, TheOutgoingCameraBlendsOutAndGoesOneSecondAfterTheBlend) {
    // A has an exit blend of 1.5 seconds; the stage sets its style to Linear, unlike B's HardIn,
    // so the two cannot be confused.
    organizer->Transit(CameraTemplate("A", CameraBlendStyle::Cut, 0.0f, true, 1.5f), CameraOrganizer::BaseCameraPriority);
    ASSERT_TRUE(RunFramesUntilIdle(30));
    // A Ref turns false once its object is destroyed, which a raw pointer could not show.
    Ref<AbstractCamera> first(organizer->CurrentCamera());
    organizer->Transit(CameraTemplate("B", CameraBlendStyle::HardIn, 0.25f), CameraOrganizer::BaseCameraPriority);
    // Waits for the name, not for idleness: the quiet frames that idleness needs would eat into
    // the time measured below.
    ASSERT_TRUE(RunUntil([&] { return LiveName() == "B"; }, 30));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Priority(), CameraOrganizer::InactiveCameraPriority);
    EXPECT_TRUE(first->IsDisposed());
    EXPECT_EQ(brain->DefaultBlend.Style, CameraBlendStyle::Linear) << "the outgoing camera's exit blend";
    EXPECT_FLOAT_EQ(brain->DefaultBlend.Time, 1.5f);

    // The camera is due to go after 1.5 + 1 = 2.5 seconds, or 150 frames. At 144 frames it is
    // still there, and 12 more take it past the limit.
    RunFrames(static_cast<int>(2.4f * 60));
    EXPECT_TRUE(first) << "kept until the blend and one second more";
    RunFrames(12);
    EXPECT_FALSE(first);

    Ref<AbstractCamera> second(organizer->CurrentCamera());
    // B was made without an exit blend, so its going is ruled by C's values.
    organizer->Transit(CameraTemplate("C", CameraBlendStyle::EaseOut, 0.75f), CameraOrganizer::BaseCameraPriority);
    ASSERT_TRUE(RunUntil([&] { return LiveName() == "C"; }, 30));
    EXPECT_EQ(brain->DefaultBlend.Style, CameraBlendStyle::EaseOut) << "without an exit blend, the incoming camera's";
    EXPECT_FLOAT_EQ(brain->DefaultBlend.Time, 0.75f);
}

TEST_F(CameraOrganizerTest, AFollowedTargetsWeaponCameraComesAndGoesAtTheOverriddenPriority) {
    auto weapon = CameraTemplate("Weapon");
    organizer->Transit(CameraTemplate("Own"), CameraOrganizer::BaseCameraPriority);
    ASSERT_TRUE(RunFramesUntilIdle(30));

    auto* aiming = Target("aiming");
    // The value is set before anyone follows; the subject keeps it and hands it to the organizer
    // on subscription.
    aiming->overriddenCamera.OnNext(weapon);
    organizer->Follow(aiming);  // the replayed value asks at once
    ASSERT_TRUE(RunFramesUntilIdle(30));
    EXPECT_EQ(LiveName(), "Weapon");
    EXPECT_EQ(organizer->CurrentCamera()->Priority(), CameraOrganizer::OverriddenCameraPriority);

    // An empty reference means no weapon camera: the overridden record is released and the base
    // record takes over.
    aiming->overriddenCamera.OnNext(AssetReference());
    ASSERT_TRUE(RunFramesUntilIdle(30));
    EXPECT_EQ(LiveName(), "Own");
    EXPECT_FALSE(organizer->ActiveCameras().count(CameraOrganizer::OverriddenCameraPriority));

    // None at subscription releases a weapon camera recorded for an earlier target.
    aiming->overriddenCamera.OnNext(weapon);
    ASSERT_TRUE(RunFramesUntilIdle(30));
    // A fresh target's weapon camera starts as none, and that replayed value is what releases the
    // record left by the other target.
    auto* plain = Target("plain");
    organizer->Follow(plain);
    ASSERT_TRUE(RunFramesUntilIdle(30));
    EXPECT_EQ(LiveName(), "Own");
    aiming->overriddenCamera.OnNext(weapon);  // no longer followed
    ASSERT_TRUE(RunFramesUntilIdle(30));
    EXPECT_EQ(LiveName(), "Own");
}

TEST_F(CameraOrganizerTest, FollowingNoneUnfollowsAndTheTransitTellsTheOrganizersTarget) {
    auto* a = Target("a");
    organizer->Follow(a);
    organizer->Transit(CameraTemplate("A"), CameraOrganizer::BaseCameraPriority);
    // Unlike the transit before it, this one carries its own target, which goes to the camera and
    // into the record.
    organizer->Transit(CameraTemplate("B"), a, CameraOrganizer::BaseCameraPriority);
    // Called before any frame runs, so the organizer has no target left when the two queued
    // transits are carried out, and both events tell null.
    organizer->Follow(nullptr);
    ASSERT_TRUE(RunFramesUntilIdle(30));
    EXPECT_EQ(organizer->FollowTarget(), nullptr);
    ASSERT_EQ(transitTargets.size(), 2u);
    EXPECT_EQ(transitTargets[0], nullptr) << "the organizer's target when the job ran, not the job's";
    EXPECT_EQ(transitTargets[1], nullptr);
    auto* live = dynamic_cast<Orvik::Battle::TpsCamera*>(organizer->CurrentCamera());
    EXPECT_EQ(live->virtualCamera->Follow(), a->transform()) << "the job's own target is still followed";
    EXPECT_EQ(organizer->ActiveCameras().at(1).FollowTarget.get(), a);
}

TEST_F(CameraOrganizerTest, StoppingToFollowDisposesTheCameraAndIsSafeBeforeAnyCamera) {
    auto* a = Target("a");
    organizer->Follow(a);
    a->stopFollowing.OnNext({});  // no camera yet
    EXPECT_EQ(organizer->FollowTarget(), nullptr);

    // The stop signal ended the earlier following, so the target has to be followed again.
    organizer->Follow(a);
    organizer->Transit(CameraTemplate("A"), CameraOrganizer::BaseCameraPriority);
    ASSERT_TRUE(RunFramesUntilIdle(30));
    auto* live = dynamic_cast<Orvik::Battle::TpsCamera*>(organizer->CurrentCamera());
    // The transit named no target, so the camera took the organizer's.
    ASSERT_EQ(live->virtualCamera->Follow(), a->transform());
    // The signal works at once: no frame runs between it and the checks.
    a->stopFollowing.OnNext({});
    EXPECT_TRUE(live->IsDisposed());
    EXPECT_EQ(organizer->CurrentCamera(), live) << "current until the next transit";
    organizer->Follow(Target("b"));
    EXPECT_EQ(live->virtualCamera->Follow(), nullptr) << "a disposed camera follows nothing";
}

TEST_F(CameraOrganizerTest, AFailedTransitIsLoggedAndTheNextOneRuns) {
    Platform::Core::LogCapture logs;
    // This template loads but holds no camera component, so its transit fails after the load.
    auto bare = catalog.Add("Test/Camera/Bare", [] { return Platform::Core::GameObject::CreateTemplate("Bare"); });
    organizer->Transit(CameraTemplate("A"), CameraOrganizer::BaseCameraPriority);
    organizer->Transit(bare, CameraOrganizer::OverriddenCameraPriority);
    // Nothing in this test adds this reference to the catalog, so its transit fails as well.
    organizer->Transit(AssetReference("0000000000000000000000000000dead"), CameraOrganizer::WatcherCameraPriority);
    ASSERT_TRUE(RunFramesUntilIdle(60));
    EXPECT_EQ(logs.Count("[TaskQueue] Error: "), 2);
    EXPECT_EQ(LiveName(), "A");
    // A failed transit leaves no record, so only A's at the base priority remains.
    EXPECT_EQ(organizer->ActiveCameras().size(), 1u);
    organizer->Transit(CameraTemplate("B"), CameraOrganizer::BaseCameraPriority);
    ASSERT_TRUE(RunFramesUntilIdle(30));
    EXPECT_EQ(LiveName(), "B");
}

TEST_F(CameraOrganizerTest, ADestroyedOrganizerTakesItsCamerasAndStartsNoMoreTransits) {
    organizer->Transit(CameraTemplate("A"), CameraOrganizer::BaseCameraPriority);
    ASSERT_TRUE(RunFramesUntilIdle(30));
    Ref<AbstractCamera> live(organizer->CurrentCamera());
    Ref<CameraOrganizer> gone(organizer);
    // Asked for in the same frame as the destruction, so B is still waiting when its organizer
    // goes.
    organizer->Transit(CameraTemplate("B"), CameraOrganizer::BaseCameraPriority);
    Platform::Core::Object::Destroy(organizer->gameObject());
    RunFrames(30);
    EXPECT_FALSE(gone);
    EXPECT_FALSE(live);
    // The stage's organizer pointer is stale from here on and must not be used.
    EXPECT_EQ(CameraOrganizer::Instance(), nullptr);
}

// Each subscriber has a throttle of its own: the first cue of every 30 seconds passes.
TEST_F(CameraOrganizerTest, EachKillerFoundSubscriberHasItsOwnThirtySecondThrottle) {
    int first = 0;
    int second = 0;
    auto a = organizer->OnKillerFound().Subscribe([&](auto) { ++first; });
    organizer->NotifyKillerFound();
    // At 60 frames a second this is ten seconds, so the second subscriber's window opens ten
    // seconds after the first's.
    RunFrames(60 * 10);
    auto b = organizer->OnKillerFound().Subscribe([&](auto) { ++second; });
    // The first subscriber passed a cue ten seconds ago and drops this one; for the second it is
    // the first cue, and it passes.
    organizer->NotifyKillerFound();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    RunFrames(60 * 21);
    organizer->NotifyKillerFound();
    EXPECT_EQ(first, 2) << "31 seconds after its first";
    EXPECT_EQ(second, 1) << "21 seconds after its first";
    // The handlers hold references to local counters, so they must be gone before the test
    // returns.
    a->Dispose();
    b->Dispose();
}

}  // namespace
