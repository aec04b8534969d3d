#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/async/Task.h"
#include "platform/async/TaskCompletionSource.h"
#include "platform/async/WhenAll.h"
#include "platform/core/Debug.h"
#include "tests/testing/EngineFixture.h"

using namespace Platform::Async;
using Platform::Core::Debug;

namespace {

class TaskCombinatorTest : public Orvik::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        TaskScheduler::SetUnobservedExceptionHandler([this](std::exception_ptr e) { unobserved.push_back(Debug::MessageOf(e)); });
    }
    void TearDown() override {
        TaskScheduler::SetUnobservedExceptionHandler(nullptr);
        EngineFixture::TearDown();
    }
    std::vector<std::string> unobserved;
};

std::exception_ptr Fault(const char* what) { return std::make_exception_ptr(std::runtime_error(what)); }

// An empty typed task has no result: everything built on it fails with logic_error instead of
// dereferencing nothing or waiting forever.
TEST_F(TaskCombinatorTest, AnEmptyTypedTaskFailsWhatIsBuiltOnIt) {
    CancellationTokenSource cts;
    TaskCompletionSource<int> pending;
    const std::pair<const char*, std::function<TaskStatus()>> cases[] = {
        {"WhenAll", [&] { return WhenAll(std::vector<Task<int>>{pending.GetTask(), Task<int>()}).Status(); }},
        {"WhenAny of empties only", [] { return WhenAny(std::vector<Task<int>>{Task<int>(), Task<int>()}).Status(); }},
        {"WhenAny with a pending one", [&] { return WhenAny(std::vector<Task<int>>{pending.GetTask(), Task<int>()}).Status(); }},
        {"AttachExternalCancellation", [&] { return AttachExternalCancellation(Task<int>(), cts.Token()).Status(); }},
    };
    for (const auto& [name, run] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(run(), TaskStatus::Faulted);
    }
    auto attached = AttachExternalCancellation(Task<int>(), cts.Token());
    EXPECT_THROW(attached.GetResult(), std::logic_error);
}

TEST_F(TaskCombinatorTest, AnEmptyVoidTaskCountsAsFinished) {
    CancellationTokenSource cts;
    TaskCompletionSource<> pending;
    EXPECT_TRUE(AttachExternalCancellation(Task<>(), cts.Token()).IsCompleted());
    EXPECT_EQ(WhenAll(std::vector<Task<>>{Task<>(), Task<>()}).Status(), TaskStatus::Succeeded);
    auto any = WhenAny(std::vector<Task<>>{pending.GetTask(), Task<>()});
    ASSERT_TRUE(any.IsCompleted());
    EXPECT_EQ(any.GetResult(), 1);
}

TEST_F(TaskCombinatorTest, FailuresNobodyObservedThroughACombinatorReachTheHook) {
    {
        TaskCompletionSource<> winner, loser;
        auto any = WhenAny(winner.GetTask(), loser.GetTask());
        winner.TrySetResult();
        loser.TrySetException(Fault("loser failed"));
        EXPECT_EQ(any.GetResult(), 0);
    }
    {
        TaskCompletionSource<> first, second;
        auto all = WhenAll(first.GetTask(), second.GetTask());
        first.TrySetException(Fault("first failed"));
        second.TrySetException(Fault("second failed"));
        EXPECT_THROW(all.GetResult(), std::runtime_error);
    }
    {
        TaskCompletionSource<int> first, second;
        auto all = WhenAll(std::vector<Task<int>>{first.GetTask(), second.GetTask()});
        first.TrySetException(Fault("typed first failed"));
        second.TrySetException(Fault("typed second failed"));
        EXPECT_THROW(all.GetResult(), std::runtime_error);
    }
    EXPECT_EQ(unobserved, (std::vector<std::string>{"loser failed", "second failed", "typed second failed"}));
}

TEST_F(TaskCombinatorTest, AFailureSomeoneReadsIsNotReported) {
    {
        TaskCompletionSource<> winner, loser;
        auto any = WhenAny(winner.GetTask(), loser.GetTask());
        winner.TrySetResult();
        loser.TrySetException(Fault("read later"));
        EXPECT_THROW(loser.GetTask().GetResult(), std::runtime_error);
    }
    EXPECT_TRUE(unobserved.empty());
}

}  // namespace
