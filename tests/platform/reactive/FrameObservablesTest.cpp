/*
 * Checks the time-based streams and Throttle against exact frame numbers. The tests subscribe,
 * move the engine on with RunFrames, and compare what was recorded; durations are written as
 * multiples of Frame, so a wait of 10 * Frame falls due on frame 10 at normal speed. One group
 * records the frame and value of each element through Track, the other records Throttle's output
 * as text through a Recorder. Several tests keep running frames after the expected end, to catch
 * an element that comes too late or twice.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/reactive/FrameObservables.h"
#include "platform/reactive/Subjects.h"
#include "tests/platform/reactive/Recorder.h"
#include "tests/testing/EngineFixture.h"

using namespace Platform::Reactive;
using Platform::Core::PlayerLoopTiming;
using Platform::Core::Time;
using ReactiveTesting::Log;
using ReactiveTesting::Recorder;

namespace {

constexpr double Frame = 1.0 / 60.0;

// Records the frame of every element and whether the stream completed.
class FrameStreamTest : public Orvik::Testing::EngineFixture {
protected:
    std::vector<int> frames;
    std::vector<long> values;
    bool completed = false;

    // The handlers write into the fixture through this, so the fixture must outlive the stream's
    // activity. Dropping the returned handle does not end the subscription: the timer tests ignore
    // it and still get their element.
    DisposablePtr Track(const Observable<long>& stream) {
        return stream.Subscribe(
            [this](long v) {
                frames.push_back(Time::frameCount());
                values.push_back(v);
            },
            nullptr, [this] { completed = true; });
    }
};

// One clock setting and the frame on which a timer of 10 frames falls due. At scale 0.5 each frame
// adds half a frame of scaled time, so it takes 20 frames; at 2.0 it takes 5. With ignoreTimeScale
// the scale has no effect and the answer stays 10.
struct TimerCase {
    const char* name;
    float timeScale;
    bool ignoreTimeScale;
    int expectedFrame;
};

class TimerTest : public FrameStreamTest, public ::testing::WithParamInterface<TimerCase> {};

TEST_P(TimerTest, FiresOnceAtTheDueFrameThenCompletes) {
    const auto& c = GetParam();
    Time::SetTimeScale(c.timeScale);
    Track(Timer(10 * Frame, c.ignoreTimeScale));
    // Stops one frame short of the due time, so a timer that fires early is caught.
    RunFrames(c.expectedFrame - 1);
    EXPECT_TRUE(frames.empty());
    RunFrames(c.expectedFrame + 10);
    EXPECT_EQ(frames, (std::vector<int>{c.expectedFrame}));
    EXPECT_EQ(values, (std::vector<long>{0}));
    EXPECT_TRUE(completed);
}

INSTANTIATE_TEST_SUITE_P(Clocks, TimerTest,
                         ::testing::Values(TimerCase{"Scaled", 1.0f, false, 10}, TimerCase{"HalfSpeed", 0.5f, false, 20},
                                           TimerCase{"DoubleSpeed", 2.0f, false, 5},
                                           TimerCase{"UnscaledAtHalfSpeed", 0.5f, true, 10}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FrameStreamTest, ATimerDisposedBeforeItsDueTimeNeverFires) {
    auto subscription = Track(Timer(10 * Frame));
    RunFrames(5);
    subscription->Dispose();
    RunFrames(20);
    EXPECT_TRUE(frames.empty());
    EXPECT_FALSE(completed);
}

TEST_F(FrameStreamTest, IntervalFiresEveryPeriodUntilDisposed) {
    auto subscription = Track(Interval(5 * Frame));
    RunFrames(15);
    EXPECT_EQ(frames, (std::vector<int>{5, 10, 15}));
    EXPECT_EQ(values, (std::vector<long>{0, 1, 2}));
    subscription->Dispose();
    RunFrames(20);
    EXPECT_EQ(frames.size(), 3u);
}

TEST_F(FrameStreamTest, IntervalOnUnscaledTimeIgnoresAPause) {
    // At scale 0 scaled time stands still, so an interval that fires on frames 5 and 10 must be
    // counting unscaled time.
    Time::SetTimeScale(0);
    Track(Interval(5 * Frame, true));
    RunFrames(10);
    EXPECT_EQ(frames, (std::vector<int>{5, 10}));
}

TEST_F(FrameStreamTest, EveryUpdateFiresOncePerFrameUntilDisposed) {
    auto subscription = Track(EveryUpdate());
    RunFrames(3);
    EXPECT_EQ(frames, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(values, (std::vector<long>{0, 1, 2}));
    subscription->Dispose();
    RunFrames(3);
    EXPECT_EQ(frames.size(), 3u);
}

TEST_F(FrameStreamTest, EveryUpdateSubscribedDuringUpdateStartsNextFrame) {
    engine->AddAction(PlayerLoopTiming::Update, [this] {
        Track(EveryUpdate().Take(2));
        // Returning false ends the action after one run. A second run would add another
        // subscription and more entries to frames.
        return false;
    });
    RunFrames(5);
    EXPECT_EQ(frames, (std::vector<int>{2, 3}));
    EXPECT_TRUE(completed);
}

TEST_F(FrameStreamTest, EveryFixedUpdateFiresOncePerFixedStep) {
    auto subscription = Track(EveryFixedUpdate());
    // 60 frames of 1/60 s make one second, and 1 / 0.02 gives 50 steps. There are fewer steps than
    // frames, so some frames carry no element, which is why values are counted and not frames.
    RunFrames(60);
    EXPECT_EQ(values.size(), 50u) << "one second at the default fixed step of 0.02 s";
    subscription->Dispose();
    RunFrames(10);
    EXPECT_EQ(values.size(), 50u);
}

class ThrottleTest : public Orvik::Testing::EngineFixture {
protected:
    Recorder r;
    Subject<int> source;
    DisposablePtr subscription;
    void SetUp() override {
        // This override replaces the base SetUp, so the base version has to be called by hand
        // before the stream is built.
        EngineFixture::SetUp();
        subscription = r.Record(source.Throttle(6 * Frame));
    }
};

TEST_F(ThrottleTest, PassesAnElementAfterAQuietPeriod) {
    source.OnNext(1);
    RunFrames(5);
    EXPECT_TRUE(r.log.empty());
    RunFrames(1);
    EXPECT_EQ(r.log, (Log{"1"}));
    RunFrames(10);
    EXPECT_EQ(r.log, (Log{"1"}));
}

TEST_F(ThrottleTest, ANewerElementReplacesTheWaitingOneAndRestartsTheWait) {
    source.OnNext(1);
    RunFrames(3);
    source.OnNext(2);
    // The 2 arrives after frame 3 and its six frames end on frame 9. Frame 8 is therefore still
    // silent, although the first element's wait would have ended on frame 6.
    RunFrames(5);
    EXPECT_TRUE(r.log.empty());
    RunFrames(1);
    EXPECT_EQ(r.log, (Log{"2"}));
}

TEST_F(ThrottleTest, CompletionFlushesTheWaitingElement) {
    source.OnNext(1);
    source.OnCompleted();
    // No frame has run, so the waiting 1 can come only from the completion, and it must come
    // before the "C".
    EXPECT_EQ(r.log, (Log{"1", "C"}));
}

TEST_F(ThrottleTest, FailureAndDisposeDropTheWaitingElement) {
    source.OnNext(1);
    source.OnError(std::make_exception_ptr(std::runtime_error("gone")));
    // Runs past the six-frame wait, so a dropped element that was still scheduled would show up in
    // the log.
    RunFrames(10);
    EXPECT_EQ(r.log, (Log{"E:gone"}));

    Recorder other;
    Subject<int> second;
    auto s = other.Record(second.Throttle(6 * Frame));
    second.OnNext(1);
    s->Dispose();
    RunFrames(10);
    EXPECT_TRUE(other.log.empty());
}

}  // namespace
