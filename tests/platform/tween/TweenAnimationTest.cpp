/*
 * Drives a tween component frame by frame and checks where it stands, what its update hook
 * receives and when its two events fire. The fixture wires one hook and one listener per event to
 * shared records, so a test plays, pauses or jumps the tween, runs frames and then reads those
 * records. Frame counts carry the timing: a run is checked one frame before its end and again on
 * it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/tween/TweenAnimation.h"
#include "tests/testing/EngineFixture.h"

using namespace Platform::Tween;
using Platform::Core::GameObject;
using Platform::Core::Time;

namespace {

// A half-second tween (30 frames at 1/60 s) that records its hook values and events.
class TweenAnimationTest : public Orvik::Testing::EngineFixture {
protected:
    // Must agree with the duration set in SetUp: 0.5 s times 60 frames per second is 30 frames.
    static constexpr int DurationFrames = 30;
    TweenAnimation* tween = nullptr;
    std::vector<float> eased;
    int completes = 0;
    int rewinds = 0;

    // The base set-up comes first, before any object is created. The fixture's listeners are
    // therefore registered ahead of any that a test adds.
    void SetUp() override {
        EngineFixture::SetUp();
        tween = GameObject::Create("Panel")->AddComponent<TweenAnimation>();
        tween->duration = 0.5f;
        tween->onUpdate = [this](float v) { eased.push_back(v); };
        tween->onComplete.AddListener([this] { ++completes; });
        tween->onRewind.AddListener([this] { ++rewinds; });
    }
};

TEST_F(TweenAnimationTest, ForwardReachesTheEndInItsDurationAndCompletesOnce) {
    tween->DOPlayForward();
    // After 29 of 30 frames nothing may have been reported; the single frame that follows must
    // complete the tween.
    RunFrames(DurationFrames - 1);
    EXPECT_EQ(completes, 0);
    EXPECT_TRUE(tween->IsPlaying());
    EXPECT_LT(tween->Progress(), 1.0f);
    RunFrames(1);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(tween->IsPlaying());
    // Compared exactly, not within a tolerance: the last step has to land on 1 even though the
    // summed frame times may not.
    EXPECT_EQ(tween->Progress(), 1.0f);
    EXPECT_EQ(eased.back(), 1.0f);
    // Running on for another full duration shows that a finished tween does not report again.
    RunFrames(DurationFrames);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(rewinds, 0);
}

TEST_F(TweenAnimationTest, TheHookGetsTheEasedProgress) {
    tween->ease = Ease::OutQuad;
    tween->DOPlayForward();
    RunFrames(DurationFrames / 2);
    EXPECT_NEAR(tween->Progress(), 0.5f, 1e-5);
    // OutQuad at half way is 1 - 0.5^2 = 0.75, while Progress stays at the uneased 0.5.
    EXPECT_NEAR(eased.back(), 0.75f, 1e-5);
}

TEST_F(TweenAnimationTest, BackwardsFromTheEndRewindsInItsDuration) {
    // DOComplete puts the tween at its end without running frames, so the whole duration is left
    // for the way back.
    tween->DOComplete();
    tween->DOPlayBackwards();
    RunFrames(DurationFrames - 1);
    EXPECT_EQ(rewinds, 0);
    RunFrames(1);
    EXPECT_EQ(rewinds, 1);
    EXPECT_EQ(tween->Progress(), 0.0f);
    EXPECT_EQ(eased.back(), 0.0f);
    EXPECT_FALSE(tween->IsPlaying());
}

TEST_F(TweenAnimationTest, BackwardsAtTheStartRewindsAtOnce) {
    tween->DOPlayBackwards();
    EXPECT_EQ(rewinds, 1) << "without waiting for a frame";
    EXPECT_FALSE(tween->IsPlaying());
    RunFrames(DurationFrames);
    EXPECT_EQ(rewinds, 1);
}

TEST_F(TweenAnimationTest, ForwardAtTheEndDoesNothing) {
    tween->DOComplete();
    tween->DOPlayForward();
    EXPECT_FALSE(tween->IsPlaying());
    RunFrames(5);
    // The one completion comes from DOComplete; playing forward at the end adds none.
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenAnimationTest, ReversingMidwayGoesBackFromWhereItIs) {
    tween->DOPlayForward();
    RunFrames(10);
    tween->DOPlayBackwards();
    // Ten frames forward need ten frames back, so the rewind is due on the tenth and not after a
    // full duration.
    RunFrames(9);
    EXPECT_EQ(rewinds, 0);
    RunFrames(1);
    EXPECT_EQ(rewinds, 1);
    EXPECT_EQ(completes, 0);
}

TEST_F(TweenAnimationTest, PauseHoldsThePositionAndPlayResumesFromIt) {
    tween->DOPlayForward();
    RunFrames(15);
    tween->DOPause();
    RunFrames(10);
    EXPECT_NEAR(tween->Progress(), 0.5f, 1e-5);
    EXPECT_FALSE(tween->IsPlaying());
    tween->DOPlayForward();
    // 15 frames before the pause and 15 after make up the 30; the ten paused frames do not count.
    RunFrames(15);
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenAnimationTest, RestartGoesBackToTheStartAndPlaysAgain) {
    tween->DOComplete();
    tween->DORestart();
    // No frame has run since the restart, so the hook is called with 0 by DORestart itself. The
    // jump to the start is not reported as a rewind.
    EXPECT_EQ(eased.back(), 0.0f);
    EXPECT_TRUE(tween->IsPlaying());
    EXPECT_EQ(rewinds, 0);
    RunFrames(DurationFrames);
    // One completion from DOComplete and one from the replay.
    EXPECT_EQ(completes, 2);
}

TEST_F(TweenAnimationTest, CompleteAndRewindJumpAndReportOnlyWhenTheyMove) {
    tween->DOPlayForward();
    RunFrames(5);
    tween->DOComplete();
    tween->DOComplete();
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(tween->IsPlaying());
    EXPECT_EQ(eased.back(), 1.0f);
    tween->DORewind();
    tween->DORewind();
    EXPECT_EQ(rewinds, 1);
    EXPECT_EQ(eased.back(), 0.0f);
}

TEST_F(TweenAnimationTest, RunsOnGameTimeUnlessToldToIgnoreTheTimeScale) {
    Time::SetTimeScale(0);
    tween->DOPlayForward();
    RunFrames(DurationFrames);
    EXPECT_EQ(tween->Progress(), 0.0f);
    // The tween is still playing, only held at 0 by the time scale, so the flag takes effect
    // without another play call.
    tween->ignoreTimeScale = true;
    RunFrames(DurationFrames);
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenAnimationTest, AListenerMayRemoveItselfFromBothEventsInsideItsCallback) {
    // The shape of an awaited play: one listener on both events, gone after the first report.
    int calls = 0;
    int onComplete = 0;
    int onRewind = 0;
    // Captures by reference, because the two ids are assigned only after the lambda exists. The
    // copies held by both events then share the same ids and counter.
    auto once = [&] {
        ++calls;
        tween->onComplete.RemoveListener(onComplete);
        tween->onRewind.RemoveListener(onRewind);
    };
    onComplete = tween->onComplete.AddListener(once);
    onRewind = tween->onRewind.AddListener(once);
    tween->DOPlayForward();
    RunFrames(DurationFrames);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(completes, 1) << "the other listener still ran";
    // The way back fires onRewind. The fixture's listener counts it, but the one-shot listener was
    // already taken off that event during the completion.
    tween->DOPlayBackwards();
    RunFrames(DurationFrames);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(rewinds, 1);
}

}  // namespace
