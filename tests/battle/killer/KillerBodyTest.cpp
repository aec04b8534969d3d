/*
 * Checks the killer body's calls one by one: the first action of a new killer, the actions its
 * character and body ask for, the transformation, and a possession with its release. The action
 * tests read the log of actions kept with the killer, where the newest entry stands last. The
 * sequence tests start a task and run frames until it completes, or expect it to be complete as
 * soon as it is returned.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/async/CancellationToken.h"
#include "tests/battle/killer/KillerBodyFixture.h"

namespace Orvik::Testing {
namespace {

using Platform::Async::CancellationTokenSource;
using Platform::Timeline::PlayableDirector;

using KillerBodyTest = KillerBodyFixture;

TEST_F(KillerBodyTest, ANewKillerStartsItsQuietActionByItsAsset) {
    struct Case {
        const char* name;
        bool quietable;
        const char* first;
    };
    const Case cases[] = {{"quietable", true, "QuietStart"}, {"always flying", false, "QuietEnd"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The flag is set in the callback, because the first action is already in the log when
        // MakeKiller returns.
        auto killer = MakeKiller({0, 1, 0}, [&](Battle::KillerCharacterBody& body) { body.quietable = c.quietable; });
        ASSERT_FALSE(killer.actions->empty());
        EXPECT_EQ(killer.actions->front(), c.first);
    }
}

TEST_F(KillerBodyTest, CharacterAndBodyCallsReachTheKillerController) {
    auto killer = MakeKiller();
    struct Case {
        const char* name;
        std::function<void()> call;
        const char* action;
    };
    const Case cases[] = {
        {"a contextual action plays the psychology", [&] { killer.character->DoContextualAction(); }, "Psychology"},
        {"skill", [&] { killer.body->Skill(); }, "Skill"},
        {"pose", [&] { killer.body->Pose(); }, "Pose"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // With the log emptied first, the last entry can come from this call alone.
        killer.actions->clear();
        c.call();
        ASSERT_FALSE(killer.actions->empty());
        EXPECT_EQ(killer.actions->back(), c.action);
    }
    killer.actions->clear();
    killer.body->Dying();
    EXPECT_TRUE(killer.actions->empty()) << "the killer never goes down";
    EXPECT_TRUE(killer.body->ReadyToTriggerWeapon());
    EXPECT_FALSE(killer.body->InExclusiveAction());
    EXPECT_FLOAT_EQ(killer.body->CopyMimicInterval(), 15.0f);
}

TEST_F(KillerBodyTest, TheTransformationPlaysItsTimelineToTheEndAndStopsItAlsoWhenCancelled) {
    auto killer = MakeKiller({0, 1, 0}, [](Battle::KillerCharacterBody& body) {
        body.transformationTimeline = KillerMakeTimeline(body.gameObject(), "Transformation", 0.5);
    });
    auto* director = killer.body->transformationTimeline.get();
    int stops = 0;
    // Subscribed once, outside the loop. A handler added per case would count the same stop twice
    // in the second case.
    director->stopped.Add([&](PlayableDirector*) { ++stops; });

    struct Case {
        const char* name;
        int cancelAfterFrames;  // -1: never
        int minFrames;
        int maxFrames;
    };
    // A timeline of 0.5 seconds takes 30 frames at 60 per second, and 29 to 33 leaves room around
    // that. In the cancelled case the token is cancelled when the count is 10 and that frame still
    // runs, so the loop ends at 11.
    const Case cases[] = {{"played out", -1, 29, 33}, {"cancelled", 10, 10, 11}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        stops = 0;
        CancellationTokenSource source;
        auto task = killer.body->PlayKillerTransformationAnimation(source.Token());
        int frames = 0;
        // The limit of 100 turns a task that never completes into a failed check instead of an
        // endless loop.
        while (!task.IsCompleted() && frames < 100) {
            // The count starts at 0, so a value of -1 never matches.
            if (frames == c.cancelAfterFrames) source.Cancel();
            RunFrames(1);
            ++frames;
        }
        ASSERT_TRUE(task.IsCompleted());
        EXPECT_EQ(task.Exception(), nullptr) << "a cancelled transformation ends normally";
        EXPECT_GE(frames, c.minFrames);
        EXPECT_LE(frames, c.maxFrames);
        EXPECT_EQ(stops, 1);
    }
}

TEST_F(KillerBodyTest, ResettingTheTransformationShowsTheKillerPlainAgain) {
    auto killer = MakeKiller();
    // Both values are moved away from the plain look first, otherwise the checks would hold even
    // if the reset did nothing.
    killer.material->SetTransparency(0.2f);
    killer.material->SetEmission(0.7f);
    auto task = killer.body->ResetKillerTransformationAnimation();
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_FLOAT_EQ(killer.material->Transparency(), 1.0f);
    EXPECT_FLOAT_EQ(killer.material->Emission(), 0.0f);
}

TEST_F(KillerBodyTest, SequencesWithoutAModelOrEffectsStillRunTheirCourse) {
    // Short periods keep the run brief: catch and possession together take 0.2 seconds, about 12
    // frames at 60 per second.
    GameSetting::SetInstance(GameSetting::FromJson(
        R"({"possession": {"catchPeriod": 0.1, "possessionPeriod": 0.1, "releasePossessionPeriod": 0.1}})", "GameSetting"));
    auto killer = MakeKiller({0, 1, 0}, {}, false);
    auto* target = MakeTarget({4, 1, 0}, true);
    Await(killer.body->PlayPossessionAnimation(*target, {}), 60);
    EXPECT_FLOAT_EQ(killer.material->Dissolve().DissolveThreshold(), 1.0f);
    Await(killer.body->ResetPossessionAnimation({}), 60);
    // The possession left the threshold at 1, so it is the release that has to switch the dissolve
    // off.
    EXPECT_FALSE(killer.material->Dissolve().Enabled());
    EXPECT_TRUE(killer.body->IsCurrentActionEnd());
    EXPECT_TRUE(killer.body->PlayKillerTransformationAnimation({}).IsCompleted()) << "no timeline";
}

}  // namespace
}  // namespace Orvik::Testing
