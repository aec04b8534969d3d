/*
 * Checks a queue that starts waiting jobs in batches when its owner calls Update, and rests
 * between batches. Jobs record their id and frame in the fixture, which shows both order and
 * spacing. The tests then cover the ways a job can end other than by finishing: pushed out by a
 * full queue, failing, cancelled, disposed of, or freed while suspended. After each of them waits
 * must end, and a queue that was not disposed must take new work.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/async/PlayerLoopAwaits.h"
#include "platform/async/TaskCompletionSource.h"
#include "platform/core/Debug.h"
#include "platform/core/Time.h"
#include "src/utils/TaskQueue.h"
#include "tests/testing/EngineFixture.h"

using namespace Platform::Async;
using Platform::Core::LogCapture;
using Platform::Core::LogType;
using Platform::Core::Time;

namespace {

class TaskQueueTest : public Orvik::Testing::EngineFixture {
protected:
    // Ticks the queue once per frame, as its owner does.
    void Tick(Orvik::TaskQueue& queue, int frames) {
        for (int i = 0; i < frames; ++i) {
            // Update comes before the frame, so a job started here records the frame count from
            // before the step.
            queue.Update();
            RunFrames(1);
        }
    }
    // The job captures the fixture, so a queue holding it must not run it after the test ends. It
    // never suspends, so its id and frame are noted together.
    Orvik::QueuedTask Record(int id) {
        return [this, id](CancellationToken) -> Task<> {
            ran.push_back(id);
            frames.push_back(Time::frameCount());
            co_return;
        };
    }
    // Entries at the same index in the two lists belong to the same job, until a test clears just
    // one of the lists.
    std::vector<int> ran;
    std::vector<int> frames;
};

TEST_F(TaskQueueTest, AFullQueueDropsItsOldestWaitingJob) {
    // Room for 99 jobs, one per batch. The hundredth job pushes out job 1, leaving 2 to 100.
    Orvik::TaskQueue queue(99, 1);
    for (int i = 1; i <= 100; ++i) queue.Enqueue(Record(i));
    EXPECT_EQ(queue.Count(), 99);
    // 250 frames give each of the 99 jobs more than two, enough for its batch and the rest after
    // it.
    Tick(queue, 250);
    ASSERT_EQ(ran.size(), 99u);
    EXPECT_EQ(ran.front(), 2);
    EXPECT_EQ(ran.back(), 100);

    // With room for one, each new job replaces the one waiting, so of 1, 2 and 3 just 3 runs.
    Orvik::TaskQueue tiny(1);
    ran.clear();
    for (int i = 1; i <= 3; ++i) tiny.Enqueue(Record(i));
    Tick(tiny, 5);
    EXPECT_EQ(ran, std::vector<int>{3});
}

TEST_F(TaskQueueTest, BatchesAreAtLeastAFrameApart) {
    Orvik::TaskQueue one(10, 1);
    one.Enqueue(Record(1));
    one.Enqueue(Record(2));
    Tick(one, 6);
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_GE(frames[1] - frames[0], 1);

    Orvik::TaskQueue two(10, 2);
    frames.clear();
    two.Enqueue(Record(1));
    two.Enqueue(Record(2));
    Tick(two, 3);
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0], frames[1]) << "throughput 2 runs both jobs in one batch";
}

TEST_F(TaskQueueTest, AFailingJobIsLoggedAndTheNextStillRuns) {
    LogCapture capture;
    Orvik::TaskQueue queue(10, 1);
    // This job fails after a suspension, so its exception reaches the queue through the task and
    // not from the call.
    queue.Enqueue([](CancellationToken) -> Task<> {
        co_await NextFrame();
        throw std::runtime_error("job broke");
    });
    // A job that throws before returning a task fails the same way.
    queue.Enqueue([](CancellationToken) -> Task<> { throw std::runtime_error("sync break"); });
    queue.Enqueue(Record(3));
    Tick(queue, 10);
    EXPECT_TRUE(capture.Contains(LogType::Error, "[TaskQueue] Error: job broke"));
    EXPECT_TRUE(capture.Contains(LogType::Error, "[TaskQueue] Error: sync break"));
    EXPECT_EQ(ran, std::vector<int>{3});
}

TEST_F(TaskQueueTest, WaitCompletesAtOnceWhenIdleAndAfterTheRestFrameWhenBusy) {
    Orvik::TaskQueue queue(10, 1);
    EXPECT_TRUE(queue.Wait().IsCompleted());
    queue.Enqueue(Record(1));
    // Taken while the job is still waiting: queued work alone already keeps the wait open.
    auto wait = queue.Wait();
    queue.Update();  // the job runs at once; the batch rests a frame
    EXPECT_EQ(ran.size(), 1u);
    EXPECT_FALSE(wait.IsCompleted());
    RunFrames(1);
    EXPECT_FALSE(queue.IsBusy());
    // The wait is checked one frame after the queue is seen idle, which leaves it time to notice.
    RunFrames(1);
    EXPECT_TRUE(wait.IsCompleted());
}

TEST_F(TaskQueueTest, CancelStopsTheRunningJobAndDropsTheRestButTheQueueStaysUsable) {
    LogCapture capture;
    Orvik::TaskQueue queue(10, 1);
    bool sawCancel = false;
    queue.Enqueue([&](CancellationToken token) -> Task<> {
        try {
            // The delay is far longer than the test, so the token is what ends it.
            co_await Delay(100.0, token);
        } catch (const OperationCanceledException&) {
            sawCancel = true;
            // Rethrowing ends the job as cancelled. The queue must not log that as an error, as
            // checked below.
            throw;
        }
    });
    queue.Enqueue(Record(2));
    Tick(queue, 2);
    auto cancel = queue.Cancel();
    // Job 2 is dropped within the Cancel call itself, before another frame runs.
    EXPECT_EQ(queue.Count(), 0);
    Tick(queue, 4);
    EXPECT_TRUE(sawCancel);
    EXPECT_TRUE(cancel.IsCompleted());
    EXPECT_TRUE(ran.empty());
    EXPECT_FALSE(capture.Contains("[TaskQueue] Error"));

    CancellationToken seen;
    queue.Enqueue([&](CancellationToken token) -> Task<> {
        // The token is carried out of the job for checking: it must be cancellable but not already
        // cancelled, so the token used up by Cancel must not reach later jobs.
        seen = token;
        co_return;
    });
    Tick(queue, 2);
    EXPECT_TRUE(seen.CanBeCanceled());
    EXPECT_FALSE(seen.IsCancellationRequested()) << "a fresh token after Cancel";
}

TEST_F(TaskQueueTest, DisposeIsFinalAndIdempotent) {
    Orvik::TaskQueue queue(10, 1);
    queue.Enqueue(Record(1));
    queue.Dispose();
    queue.Dispose();
    // A job given to a disposed queue is dropped without an exception, and the count stays at
    // zero.
    queue.Enqueue(Record(2));
    Tick(queue, 3);
    EXPECT_TRUE(ran.empty());
    EXPECT_EQ(queue.Count(), 0);
}

TEST_F(TaskQueueTest, DroppingTheQueueWhileAJobRunsIsSafe) {
    TaskCompletionSource<> gate;
    {
        Orvik::TaskQueue queue(10, 1);
        // The job holds its own copy of the gate and ignores its token, so it is still suspended
        // when the queue is destroyed.
        queue.Enqueue([gate](CancellationToken) -> Task<> { co_await gate.GetTask(); });
        queue.Update();
        queue.Dispose();
    }
    // The gate opens with the queue gone. Nothing is expected afterwards: getting through these
    // frames is the test.
    gate.TrySetResult();
    RunFrames(2);
}

// A job whose awaited source is dropped is freed, never resumed: the queue must not stay busy.
TEST_F(TaskQueueTest, AJobFreedInsteadOfFinishedLeavesTheQueueUsable) {
    // The baseline for the last check, which proves that no suspended job is left behind.
    const int flowsBefore = TaskScheduler::SuspendedFlowCount();
    Orvik::TaskQueue queue(10, 1);
    // The job shares the holder, not the source. A source captured by value would be kept alive by
    // the job itself, and the reset below could not drop it.
    auto gate = std::make_shared<std::optional<TaskCompletionSource<>>>(std::in_place);
    queue.Enqueue([gate](CancellationToken) -> Task<> {
        auto pending = (*gate)->GetTask();
        co_await pending;
    });
    queue.Update();
    ASSERT_TRUE(queue.IsBusy());
    auto wait = queue.Wait();
    gate->reset();  // nothing can finish the job any more
    // The queue is free as soon as the source goes, without an Update or a frame in between.
    EXPECT_FALSE(queue.IsBusy());

    queue.Enqueue(Record(2));
    Tick(queue, 3);
    EXPECT_EQ(ran, std::vector<int>{2});
    EXPECT_TRUE(wait.IsCompleted());

    // The same with a disposed queue: its wait and its disposal end instead of polling for ever.
    Orvik::TaskQueue disposed(10, 1);
    gate->emplace();
    disposed.Enqueue([gate](CancellationToken) -> Task<> {
        auto pending = (*gate)->GetTask();
        co_await pending;
    });
    disposed.Update();
    auto disposedWait = disposed.Wait();
    // Here the disposal comes while the job is still suspended, and the source is dropped after
    // it, so both the wait and the disposal depend on the job being freed.
    disposed.Dispose();
    gate->reset();
    RunFrames(2);
    EXPECT_TRUE(disposedWait.IsCompleted());
    EXPECT_EQ(TaskScheduler::SuspendedFlowCount(), flowsBefore);
}

}  // namespace

namespace {

// The second callback of Enqueue reports a job that is given up: by a full queue, by disposal, or
// by coming after it. It fires within the call that drops the job.
TEST_F(TaskQueueTest, AJobThatWillNeverRunTellsItsOwner) {
    std::vector<std::string> dropped;
    auto job = [](CancellationToken) { return CompletedTask(); };
    {
        Orvik::TaskQueue queue(1, 1);
        queue.Enqueue(job, [&] { dropped.push_back("full"); });
        queue.Enqueue(job, [&] { dropped.push_back("kept"); });
        EXPECT_EQ(dropped, std::vector<std::string>{"full"});
        queue.Dispose();
        EXPECT_EQ(dropped, (std::vector<std::string>{"full", "kept"})) << "removed by the disposal";
        queue.Enqueue(job, [&] { dropped.push_back("late"); });
        EXPECT_EQ(dropped.back(), "late") << "enqueued after the disposal";
    }
    Orvik::TaskQueue queue(5, 1);
    // This local hides the fixture's list of the same name.
    bool ran = false;
    queue.Enqueue([&](CancellationToken) { ran = true; return CompletedTask(); }, [&] { dropped.push_back("ran"); });
    queue.Update();
    RunFrames(2);
    EXPECT_TRUE(ran);
    // The last entry is still "late" from the first queue.
    EXPECT_NE(dropped.back(), "ran") << "a job that ran is not reported";
}

}  // namespace
