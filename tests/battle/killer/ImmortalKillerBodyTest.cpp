/*
 * Checks an ImmortalKiller body: its two timelines, its attack movement and the operations it
 * passes to its animation controller. SetUp builds one complete flyer with half-second timelines
 * and counts how often each director stops. The timeline tests read those counts, while the
 * operation tests read the action log that the flyer's controller fills. Both records live as long
 * as the fixture, so a test clears what earlier steps left before it looks.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "platform/async/CancellationToken.h"
#include "src/battle/skill/MotionMovement.h"
#include "tests/battle/killer/KillerBodyFixture.h"

namespace Orvik::Testing {
namespace {

using Platform::Async::CancellationTokenSource;
using Platform::Async::OperationCanceledException;
using Platform::Timeline::PlayableDirector;

class ImmortalKillerBodyTest : public KillerBodyFixture {
protected:
    void SetUp() override {
        KillerBodyFixture::SetUp();
        // The timelines are made in the prepare step, while the body object is still inactive, so
        // the body finds them in place when it wakes.
        immortal = MakeImmortalKiller({0, 1, 0}, [](Battle::ImmortalKillerCharacterBody& body) {
            body.transformationTimeline = KillerMakeTimeline(body.gameObject(), "Transformation", 0.5);
            body.releaseTransformationTimeline = KillerMakeTimeline(body.gameObject(), "Release", 0.5);
        });
        for (auto* director : {immortal.body->transformationTimeline.get(), immortal.body->releaseTransformationTimeline.get()})
            director->stopped.Add([this, director](PlayableDirector*) { ++stops[director]; });
    }

    ImmortalFlyer immortal;
    std::map<PlayableDirector*, int> stops;
};

TEST_F(ImmortalKillerBodyTest, TimelinesEndAsTheyShouldWhenPlayedOutOrCancelled) {
    enum class Cancel { Never, Before, DuringAFrame };
    struct Case {
        const char* name;
        bool release;
        Cancel cancel;
        bool failsCancelled;
        // A transformation stops its own director when it plays out, and also when the token was
        // cancelled beforehand, without failing. A cancel during a frame wait throws out of the
        // task before that stop is reached. A release leaves its director running in all three
        // cases.
        int stopsAfter;
    };
    const Case cases[] = {
        {"transformation played out", false, Cancel::Never, false, 1},
        {"transformation cancelled before the loop", false, Cancel::Before, false, 1},
        {"transformation cancelled in a frame wait", false, Cancel::DuringAFrame, true, 0},
        {"release played out", true, Cancel::Never, false, 0},
        {"release cancelled before the loop", true, Cancel::Before, false, 0},
        {"release cancelled in a frame wait", true, Cancel::DuringAFrame, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* director = c.release ? immortal.body->releaseTransformationTimeline.get()
                                   : immortal.body->transformationTimeline.get();
        // The director may still hold its last frame from the case before. Stopping it can raise
        // the stopped event, so the counts are cleared only afterwards.
        director->Stop();
        stops.clear();
        CancellationTokenSource source;
        if (c.cancel == Cancel::Before) source.Cancel();
        auto task = c.release ? immortal.body->PlayImmortalKillerReleaseAnimation(source.Token())
                              : immortal.body->PlayImmortalKillerTransformationAnimation(source.Token());
        if (c.cancel == Cancel::DuringAFrame) {
            // Five frames are about 0.08 s of the 0.5 s timeline, so the cancel lands in mid-play;
            // the extra frame lets the waiting task notice it.
            RunFrames(5);
            source.Cancel();
            RunFrames(1);
        }
        auto failure = Failure(std::move(task), 120);
        if (c.failsCancelled) {
            ASSERT_NE(failure, nullptr);
            EXPECT_THROW(std::rethrow_exception(failure), OperationCanceledException);
        } else {
            EXPECT_EQ(failure, nullptr);
        }
        // A director that never stopped has no entry yet; the lookup then creates one with 0,
        // which is the expected value.
        EXPECT_EQ(stops[director], c.stopsAfter);
    }
}

TEST_F(ImmortalKillerBodyTest, TheReleaseTimelineHoldsUntilItIsReset) {
    auto* director = immortal.body->releaseTransformationTimeline.get();
    Await(immortal.body->PlayImmortalKillerReleaseAnimation({}));
    // Ten frames past the end show that the hold lasts and is not just the director's final frame.
    RunFrames(10);
    EXPECT_EQ(director->state(), Platform::Animation::PlayState::Playing);
    EXPECT_EQ(stops[director], 0);
    immortal.body->ResetImmortalKillerReleaseAnimation();
    EXPECT_EQ(stops[director], 1);
    // The expected 0.5 is the length SetUp gives to both timelines.
    EXPECT_FLOAT_EQ(immortal.body->TransformationTime(), 0.5f);
}

TEST_F(ImmortalKillerBodyTest, AnAttackMotionMovesTheBodyAndTurnsItAlongTheMotion) {
    struct Case {
        const char* name;
        Vector3 amount;
        float yaw;
        Vector3 facing;
    };
    // The amounts are world offsets that the yaw does not turn: (2, 0, 0) at yaw 90 still moves
    // along x. The order matters, because the last case expects the facing (0, 0, -1) left by the
    // one before it.
    const Case cases[] = {
        {"forward at yaw 0", {0, 0, 2}, 0, {0, 0, 1}},
        {"sideways at yaw 90", {2, 0, 0}, 90, {1, 0, 0}},
        {"backwards at yaw 90", {0, 0, -2}, 90, {0, 0, -1}},
        {"no motion keeps the last facing", {0, 0, 0}, 45, {0, 0, -1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        immortal.input->Yaw = c.yaw;
        immortal.input->LStickX = 0.3f;  // the stick of the record is replaced by the motion's
        immortal.input->LStickY = -0.8f;
        Battle::MotionMovement motion{c.amount, 0.02f};
        const Vector3 before = immortal.object->transform()->position();
        immortal.body->MotionMove(*immortal.input, Vector3::up(), motion, 0.02f);
        EXPECT_TRUE(Vector3::Distance(immortal.body->TargetForward, c.facing) < 1e-4f)
            << immortal.body->TargetForward.x << ", " << immortal.body->TargetForward.z;
        // The velocity is the amount divided by the 0.02 s step, hence the factor 50: an amount of
        // 2 gives a speed of 100.
        EXPECT_TRUE(Vector3::Distance(immortal.body->Velocity, c.amount * 50.0f) < 1e-3f);
        const Vector3 moved = immortal.object->transform()->position() - before;
        EXPECT_NEAR(moved.x, c.amount.x, 0.05f);
        EXPECT_NEAR(moved.z, c.amount.z, 0.05f);
    }
    EXPECT_FLOAT_EQ(immortal.input->LStickY, -0.8f) << "the character's own record is left alone";
}

TEST_F(ImmortalKillerBodyTest, OperationsReachTheControllerAndDoNothingWithoutOne) {
    struct Case {
        const char* name;
        std::function<void(Battle::ImmortalKillerCharacterBody&)> call;
        const char* action;
    };
    const Case cases[] = {
        {"melee", [](auto& b) { b.Melee(3); }, "Melee"},
        {"stun", [](auto& b) { b.Stun(); }, "Stun"},
        {"pose", [](auto& b) { b.Pose(); }, "Pose"},
        {"dying plays the stun", [](auto& b) { b.Dying(); }, "Stun"},
        {"skill through the floating body", [](auto& b) { b.Skill(); }, "Skill"},
        {"psychology", [](auto& b) { b.Psychology(); }, "Psychology"},
    };
    // This second body has no model and therefore no controller; every operation is repeated on it
    // to show that it returns quietly.
    auto bare = MakeImmortalKiller({5, 1, 0}, {}, false);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A priority left by the previous action could hold back the next one, so each case starts
        // without it.
        immortal.animation->ClearPriority();
        immortal.actions->clear();
        c.call(*immortal.body);
        // Calling back() on an empty vector is undefined, so the test must stop here if nothing
        // was logged.
        ASSERT_FALSE(immortal.actions->empty());
        EXPECT_EQ(immortal.actions->back(), c.action);
        c.call(*bare.body);
    }
    bare.body->MeleeEnd();
    bare.body->StunEnd();
    bare.body->SetVelocity({1, 0, 0});
    // With no controller there is no action to wait for, so the current one counts as ended.
    EXPECT_TRUE(bare.body->IsCurrentActionEnd());
    EXPECT_FALSE(bare.body->ReadyToTriggerWeapon()) << "only the asset sets it";
}

TEST_F(ImmortalKillerBodyTest, AContextualActionOfTheCharacterPlaysThePsychology) {
    // Drops what the controller logged while it was being set up. No frame runs before the check,
    // so the character's call has to reach the body directly.
    immortal.actions->clear();
    immortal.character->DoContextualAction();
    ASSERT_FALSE(immortal.actions->empty());
    EXPECT_EQ(immortal.actions->back(), "Psychology");
}

}  // namespace
}  // namespace Orvik::Testing
