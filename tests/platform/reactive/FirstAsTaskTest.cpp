/*
 * Checks how the task from FirstAsTask settles: with the next element, as cancelled, or as failed.
 * The tests push notices by hand and run no frames, so each outcome must already be in place when
 * the pushing call returns. HasObservers then tells whether the finished task still holds on to
 * its stream. The last test looks at lifetime instead, and counts suspended flows before, during
 * and after the life of a source that ends without a notice.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/reactive/Subjects.h"
#include "tests/testing/EngineFixture.h"

using namespace Platform::Reactive;
using Platform::Async::CancellationTokenSource;
using Platform::Async::OperationCanceledException;
using Platform::Async::Task;
using Platform::Async::TaskScheduler;

namespace {

class FirstAsTaskTest : public Orvik::Testing::EngineFixture {
protected:
    Subject<int> subject;
};

TEST_F(FirstAsTaskTest, CompletesWithTheNextElementAndLetsGoOfTheStream) {
    auto task = subject.FirstAsTask();
    EXPECT_FALSE(task.IsCompleted());
    subject.OnNext(4);
    subject.OnNext(5);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.GetResult(), 4);
    EXPECT_FALSE(subject.HasObservers());
}

// Runs at once up to the co_await, so it is already subscribed when the caller gets the task back.
// The log is held by reference and has to outlive the flow.
Task<> AwaitNext(Observable<int> stream, std::vector<std::string>& log) {
    log.push_back("waiting");
    int v = co_await stream.FirstAsTask();
    log.push_back("got " + std::to_string(v));
}

TEST_F(FirstAsTaskTest, AnAwaitingFlowResumesInsideOnNext) {
    std::vector<std::string> log;
    auto flow = AwaitNext(subject, log);
    subject.OnNext(8);
    // Written after the push returns, so its place behind "got 8" shows that the flow resumed
    // inside OnNext and not on a later frame.
    log.push_back("after OnNext");
    EXPECT_EQ(log, (std::vector<std::string>{"waiting", "got 8", "after OnNext"}));
    EXPECT_TRUE(flow.IsCompleted());
}

TEST_F(FirstAsTaskTest, ACurrentValueCompletesItAtOnce) {
    BehaviorSubject<int> current(3);
    auto task = current.FirstAsTask();
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.GetResult(), 3);
}

TEST_F(FirstAsTaskTest, CancellingCancelsItAndLetsGoOfTheStream) {
    CancellationTokenSource cts;
    auto task = subject.FirstAsTask(cts.Token());
    cts.Cancel();
    ASSERT_TRUE(task.IsCanceled());
    EXPECT_FALSE(subject.HasObservers());
    // An element that comes after the cancellation must not turn the task into a success, so
    // GetResult still throws.
    subject.OnNext(1);
    EXPECT_THROW(task.GetResult(), OperationCanceledException);
}

TEST_F(FirstAsTaskTest, AnAlreadyCancelledTokenNeverSubscribes) {
    CancellationTokenSource cts;
    cts.Cancel();
    auto task = subject.FirstAsTask(cts.Token());
    EXPECT_TRUE(task.IsCanceled());
    EXPECT_FALSE(subject.HasObservers());
    EXPECT_THROW(task.GetResult(), OperationCanceledException);
}

TEST_F(FirstAsTaskTest, CancellingAfterTheElementChangesNothing) {
    CancellationTokenSource cts;
    auto task = subject.FirstAsTask(cts.Token());
    subject.OnNext(2);
    cts.Cancel();
    EXPECT_EQ(task.GetResult(), 2);
}

TEST_F(FirstAsTaskTest, EndingWithoutAnElementCancelsItAndAnErrorFailsIt) {
    auto emptied = subject.FirstAsTask();
    subject.OnCompleted();
    ASSERT_TRUE(emptied.IsCanceled());
    EXPECT_THROW(emptied.GetResult(), OperationCanceledException);
    // Empty ends during the subscription itself, so the task is cancelled by the time FirstAsTask
    // returns it.
    EXPECT_TRUE(Observable<int>::Empty().FirstAsTask().IsCanceled());

    Subject<int> failing;
    auto failed = failing.FirstAsTask();
    failing.OnError(std::make_exception_ptr(std::runtime_error("stream broke")));
    ASSERT_TRUE(failed.IsFaulted());
    EXPECT_THROW(failed.GetResult(), std::runtime_error);
}

// The waiting flow keeps its own token source, as a flow with a local deadline does.
Task<> AwaitWithOwnToken(Observable<int> stream, bool& resumed) {
    CancellationTokenSource mine;
    auto next = stream.FirstAsTask(mine.Token());
    stream = Observable<int>();  // the flow keeps only the task
    co_await next;
    resumed = true;
}

TEST_F(FirstAsTaskTest, AStreamDroppedWithoutAWordFreesTheWaitingFlow) {
    const int before = TaskScheduler::SuspendedFlowCount();
    bool resumed = false;
    {
        Subject<int> doomed;
        AwaitWithOwnToken(doomed, resumed).Forget();
        // The flow counts as suspended while the source lives, which gives the later check
        // something to fall back from.
        EXPECT_EQ(TaskScheduler::SuspendedFlowCount(), before + 1);
    }
    EXPECT_EQ(TaskScheduler::SuspendedFlowCount(), before) << "the token's registration kept the flow";
    // Freeing the flow destroys it where it waits; the code behind the co_await must not run.
    EXPECT_FALSE(resumed);
}

}  // namespace
