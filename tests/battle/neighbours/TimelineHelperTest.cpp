/*
 * Checks the helper that plays a timeline and hands back a task for its end. The task can finish
 * in several ways: at once when there is no player or the timeline does not hold its last frame,
 * when the end is reached, when the token is cancelled, or when the player is destroyed. In the
 * cancelled and destroyed cases it must finish without an exception, so callers can simply carry
 * on. The fixture supplies the director, and tests change its wrap mode or start time before
 * calling the helper.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/async/CancellationToken.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/timeline/PlayableDirector.h"
#include "platform/timeline/TimelineAsset.h"
#include "src/battle/hud/effecthelpers/TimelineHelper.h"
#include "tests/testing/EngineFixture.h"

namespace {

using namespace Platform::Timeline;
using Orvik::Battle::TimelineHelper;

// A director with a half-second timeline that does not play by itself.
class TimelineHelperTest : public Orvik::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto timeline = std::make_shared<TimelineAsset>();
        timeline->durationMode = TimelineAsset::DurationMode::FixedLength;
        timeline->fixedDuration = 0.5;
        director = Platform::Core::GameObject::Create("Timeline")->AddComponent<PlayableDirector>();
        director->playOnAwake = false;
        director->playableAsset = timeline;
        director->extrapolationMode = DirectorWrapMode::Hold;
    }
    PlayableDirector* director = nullptr;
};

TEST_F(TimelineHelperTest, WithoutAPlayerCompletesAtOnce) {
    auto task = TimelineHelper::PlayAndWaitForCompletion(nullptr, {});
    EXPECT_TRUE(task.IsCompleted());
}

TEST_F(TimelineHelperTest, AHeldTimelinePlaysFromTheStartToItsEndAndStops) {
    // Resuming from 0.4 would leave 0.1 seconds, about 6 frames, so the lower bound on frames
    // below proves that the helper rewinds.
    director->SetTime(0.4);
    int stops = 0;
    director->stopped.Add([&](PlayableDirector*) { ++stops; });
    auto task = TimelineHelper::PlayAndWaitForCompletion(director, {});
    int frames = 0;
    // The limit of 120 frames makes a task that never completes fail the test instead of hanging
    // it.
    while (!task.IsCompleted() && frames < 120) {
        RunFrames(1);
        ++frames;
    }
    // Half a second from the start, although it was asked to start late.
    EXPECT_TRUE(task.IsCompleted());
    // 0.5 seconds at 60 frames per second are 30 frames, with a small margin for the frames on
    // which start and end are noticed.
    EXPECT_GE(frames, 29);
    EXPECT_LE(frames, 32);
    EXPECT_EQ(stops, 1);
}

TEST_F(TimelineHelperTest, ATimelineThatDoesNotHoldIsLeftPlayingWithAWarning) {
    director->extrapolationMode = DirectorWrapMode::Loop;
    // The capture has to exist before the call, because the warning is logged during it.
    Platform::Core::LogCapture log;
    auto task = TimelineHelper::PlayAndWaitForCompletion(director, {});
    EXPECT_TRUE(task.IsCompleted());
    const auto entries = log.Entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].type, Platform::Core::LogType::Warning);
    EXPECT_EQ(entries[0].message, "Can not wait for completion of timeline. Please set extrapolationMode to DirectorWrapMode.Hold");
    EXPECT_EQ(entries[0].context, director);
    EXPECT_EQ(director->state(), Platform::Animation::PlayState::Playing);
}

TEST_F(TimelineHelperTest, CancellationStopsThePlayerAndCompletesNormally) {
    Platform::Async::CancellationTokenSource source;
    auto task = TimelineHelper::PlayAndWaitForCompletion(director, source.Token());
    // Three frames are 0.05 of the 0.5 seconds, so the completion below cannot come from the
    // timeline reaching its end.
    RunFrames(3);
    source.Cancel();
    EXPECT_TRUE(RunUntil([&] { return task.IsCompleted(); }, 3));
    EXPECT_FALSE(task.Exception());
    EXPECT_NE(director->state(), Platform::Animation::PlayState::Playing);
}

TEST_F(TimelineHelperTest, APlayerDestroyedWhileWaitingEndsTheWait) {
    auto task = TimelineHelper::PlayAndWaitForCompletion(director, {});
    RunFrames(2);
    Platform::Core::Object::Destroy(director->gameObject());
    // At most 7 frames have passed by then, well short of the timeline's 30, so it is the
    // destruction that ends the wait.
    EXPECT_TRUE(RunUntil([&] { return task.IsCompleted(); }, 5));
    EXPECT_FALSE(task.Exception());
}

}  // namespace
