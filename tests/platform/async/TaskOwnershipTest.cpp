#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/async/ComponentCancellation.h"
#include "platform/async/PlayerLoopAwaits.h"
#include "platform/async/Task.h"
#include "platform/async/TaskCompletionSource.h"
#include "platform/async/WhenAll.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "tests/testing/EngineFixture.h"

using namespace Platform::Async;

namespace {

class TaskOwnershipTest : public Orvik::Testing::EngineFixture {};

TEST_F(TaskOwnershipTest, AMillionFlowsEachAwaitingThePreviousCompleteFromOneCall) {
    TaskCompletionSource<> gate;
    Task<> previous = [](TaskCompletionSource<> g) -> Task<> { co_await g.GetTask(); }(gate);
    for (int i = 0; i < 1'000'000; ++i) previous = [](Task<> p) -> Task<> { co_await p; }(previous);
    gate.TrySetResult();
    EXPECT_TRUE(previous.IsCompleted());
    EXPECT_EQ(TaskScheduler::SuspendedFlowCount(), 0);
}

TEST_F(TaskOwnershipTest, DroppingTheSourceOfAMillionWaitingFlowsFreesThemAll) {
    auto gate = std::make_unique<TaskCompletionSource<>>();
    Task<> previous = [](TaskCompletionSource<>& g) -> Task<> { co_await g.GetTask(); }(*gate);
    for (int i = 0; i < 1'000'000; ++i) previous = [](Task<> p) -> Task<> { co_await p; }(previous);
    gate.reset();
    EXPECT_EQ(TaskScheduler::SuspendedFlowCount(), 0);
    EXPECT_FALSE(previous.IsCompleted()) << "a task nothing can finish stays pending";
}

Task<> Hold(TaskCompletionSource<>& source, std::shared_ptr<int> guard) {
    co_await source.GetTask();
    ++*guard;
}

Task<> HoldTask(Task<> inner, std::shared_ptr<int> guard) {
    co_await inner;
    ++*guard;
}

// Who keeps a waiting flow: its locals hold `guard`, so its use count tells whether the flow lives.
struct OwnershipCase {
    const char* name;
    // Starts flows holding `guard`, keeps whatever the case keeps in `kept`, returns what to drop.
    std::function<void(std::shared_ptr<int> guard, std::vector<std::shared_ptr<void>>& kept)> start;
    bool flowsSurvive;
};

TEST_F(TaskOwnershipTest, AWaitingFlowLivesExactlyAsLongAsSomethingCanResumeIt) {
    const OwnershipCase cases[] = {
        {"the source dropped, the task value kept",
         [](auto guard, auto& kept) {
             auto source = std::make_unique<TaskCompletionSource<>>();
             kept.push_back(std::make_shared<Task<>>(Hold(*source, guard)));
         },
         false},
        {"a chain of flows behind a dropped source",
         [](auto guard, auto& kept) {
             auto source = std::make_unique<TaskCompletionSource<>>();
             kept.push_back(std::make_shared<Task<>>(HoldTask(HoldTask(Hold(*source, guard), guard), guard)));
         },
         false},
        {"a copy of the source kept",
         [](auto guard, auto& kept) {
             auto source = std::make_unique<TaskCompletionSource<>>();
             Hold(*source, guard).Forget();
             kept.push_back(std::make_shared<TaskCompletionSource<>>(*source));
         },
         true},
        {"a source moved into a holder",
         [](auto guard, auto& kept) {
             TaskCompletionSource<> source;
             Hold(source, guard).Forget();
             kept.push_back(std::make_shared<TaskCompletionSource<>>(std::move(source)));
         },
         true},
        {"the player loop resumes it, the task value dropped",
         [](auto guard, auto&) { HoldTask(DelayFrame(100), guard).Forget(); },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto guard = std::make_shared<int>(0);
        std::vector<std::shared_ptr<void>> kept;
        c.start(guard, kept);
        RunFrames(2);
        EXPECT_EQ(*guard, 0) << "nothing resumed the flows";
        if (c.flowsSurvive)
            EXPECT_GT(guard.use_count(), 1);
        else
            EXPECT_EQ(guard.use_count(), 1);
        kept.clear();
        RunFrames(1);
    }
}

TEST_F(TaskOwnershipTest, CallbacksOfATaskThatCanNeverFinishAreDroppedUnrun) {
    auto guard = std::make_shared<int>(0);
    bool ran = false;
    {
        TaskCompletionSource<> source;
        source.GetTask().OnCompleted([guard, &ran] { ran = true; });
    }
    EXPECT_EQ(guard.use_count(), 1);
    EXPECT_FALSE(ran);
}

Task<> UntilDestroyed(Task<> never, Platform::Core::Component* owner, std::shared_ptr<int> guard) {
    try {
        co_await AttachExternalCancellation(never, GetCancellationTokenOnDestroy(owner));
    } catch (const OperationCanceledException&) {
        ++*guard;
    }
}

TEST_F(TaskOwnershipTest, ShutdownFreesWaitingFlowsWithoutRunningTheirCode) {
    auto guard = std::make_shared<int>(0);
    bool callbackRan = false;
    TaskCompletionSource<> kept;  // outlives the engine
    auto onSource = Hold(kept, guard);
    auto onFrames = HoldTask(NextFrame(), guard);
    onFrames.OnCompleted([&] { callbackRan = true; });
    HoldTask(Delay(60.0), guard).Forget();
    // The shutdown destroys the owner, cancelling its token: the flow is freed, not resumed.
    auto* owner = Platform::Core::GameObject::Create("Owner")->transform();
    UntilDestroyed(kept.GetTask(), owner, guard).Forget();
    engine.reset();
    EXPECT_EQ(guard.use_count(), 1);
    EXPECT_EQ(*guard, 0);
    EXPECT_FALSE(callbackRan);
    EXPECT_EQ(TaskScheduler::SuspendedFlowCount(), 0);
    EXPECT_FALSE(onSource.IsCompleted());
}

TEST_F(TaskOwnershipTest, CompletingASourceStillResumesEveryAwaiterInsideTheCall) {
    TaskCompletionSource<int> source;
    std::vector<std::string> log;
    auto first = [](Task<int> t, std::vector<std::string>& log) -> Task<> {
        int v = co_await t;
        log.push_back("first " + std::to_string(v));
    }(source.GetTask(), log);
    auto second = [](Task<> after, std::vector<std::string>& log) -> Task<> {
        co_await after;
        log.push_back("after first");
    }(first, log);
    auto third = [](Task<int> t, std::vector<std::string>& log) -> Task<> {
        int v = co_await t;
        log.push_back("third " + std::to_string(v));
    }(source.GetTask(), log);
    source.TrySetResult(7);
    log.push_back("returned");
    EXPECT_EQ(log, (std::vector<std::string>{"first 7", "after first", "third 7", "returned"}));
}

Task<> CompleteFromInside(TaskCompletionSource<> wait, TaskCompletionSource<> other, std::vector<std::string>& log) {
    co_await wait.GetTask();
    other.TrySetResult();
    log.push_back("after completing the other");
}

TEST_F(TaskOwnershipTest, ACompletionInsideAResumedFlowResumesItsOwnAwaitersBeforeReturning) {
    TaskCompletionSource<> wait, other;
    std::vector<std::string> log;
    auto inner = [](Task<> t, std::vector<std::string>& log) -> Task<> {
        co_await t;
        log.push_back("other's awaiter");
    }(other.GetTask(), log);
    auto outer = CompleteFromInside(wait, other, log);
    wait.TrySetResult();
    EXPECT_EQ(log, (std::vector<std::string>{"other's awaiter", "after completing the other"}));
}

// Sets its flag when the flow holding it is freed.
struct FreedFlag {
    bool* freed;
    ~FreedFlag() { *freed = true; }
};

TEST_F(TaskOwnershipTest, AnEngineThatShutsDownFreesItsOwnWaitingFlowsAndNoOthers) {
    TaskCompletionSource<> gate;
    bool mineResumed = false;
    bool othersFreed = false;
    [](Task<> g, bool& resumed) -> Task<> {
        co_await g;
        resumed = true;
    }(gate.GetTask(), mineResumed).Forget();
    {
        Platform::Core::Engine other;  // current from here on
        [](Task<> g, bool& freed) -> Task<> {
            FreedFlag flag{&freed};
            co_await g;
        }(gate.GetTask(), othersFreed).Forget();
    }
    EXPECT_TRUE(othersFreed);
    gate.TrySetResult();
    EXPECT_TRUE(mineResumed) << "a flow of the engine still running survives the other's shutdown";
}

}  // namespace
