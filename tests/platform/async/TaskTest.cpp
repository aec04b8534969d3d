#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/async/ComponentCancellation.h"
#include "platform/async/PlayerLoopAwaits.h"
#include "platform/async/Task.h"
#include "platform/async/TaskCompletionSource.h"
#include "platform/async/WhenAll.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "tests/testing/EngineFixture.h"

using namespace Platform::Async;
using namespace Platform::Core;

namespace {

class TaskTest : public Orvik::Testing::EngineFixture {};

Task<int> Immediate(int v) { co_return v; }

Task<int> AwaitSource(TaskCompletionSource<int> source, std::vector<std::string>& log) {
    log.push_back("before");
    int v = co_await source.GetTask();
    log.push_back("after " + std::to_string(v));
    co_return v * 2;
}

TEST_F(TaskTest, RunsSynchronouslyUntilTheFirstSuspension) {
    auto t = Immediate(4);
    ASSERT_TRUE(t.IsCompleted());
    EXPECT_EQ(t.GetResult(), 4);
}

TEST_F(TaskTest, CompletingASourceResumesAwaitersInsideTheCall) {
    std::vector<std::string> log;
    TaskCompletionSource<int> source;
    auto t = AwaitSource(source, log);
    EXPECT_EQ(log, (std::vector<std::string>{"before"}));
    EXPECT_FALSE(t.IsCompleted());
    EXPECT_TRUE(source.TrySetResult(21));
    EXPECT_EQ(log, (std::vector<std::string>{"before", "after 21"}));
    EXPECT_EQ(t.GetResult(), 42);
    EXPECT_FALSE(source.TrySetResult(1)) << "only the first outcome counts";
}

Task<> RecordFrames(std::vector<int>& frames, Task<> (*wait)()) {
    frames.push_back(Time::frameCount());
    co_await wait();
    frames.push_back(Time::frameCount());
}

struct FrameCase {
    const char* name;
    Task<> (*wait)();
    int framesToRun;
    int resumedAtFrame;  // started at frame 1 from a component's Update
};

class TimingStarter : public Behaviour {
public:
    std::vector<int>* frames = nullptr;
    Task<> (*wait)() = nullptr;
    bool fired = false;
    void Update() override {
        if (fired) return;
        fired = true;
        RecordFrames(*frames, wait).Forget();
    }
};

TEST_F(TaskTest, PlayerLoopAwaitsResumeOnTheirFrames) {
    const FrameCase cases[] = {
        {"NextFrame", [] { return NextFrame(); }, 3, 2},
        {"Yield(Update) from Update", [] { return Yield(); }, 3, 2},
        {"Yield(PostLateUpdate) from Update", [] { return Yield(PlayerLoopTiming::PostLateUpdate); }, 3, 1},
        {"DelayFrame(3)", [] { return DelayFrame(3); }, 6, 4},
        {"Delay(0.5s)", [] { return Delay(0.5); }, 40, 31},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EngineOptions options;
        options.clock = std::make_shared<ManualClock>(1.0 / 60.0);
        Platform::Core::Engine local(options);
        std::vector<int> frames;
        auto* starter = GameObject::Create("S")->AddComponent<TimingStarter>();
        starter->frames = &frames;
        starter->wait = c.wait;
        local.RunFrames(c.framesToRun);
        ASSERT_EQ(frames.size(), 2u);
        EXPECT_EQ(frames[0], 1);
        EXPECT_EQ(frames[1], c.resumedAtFrame);
    }
}

TEST_F(TaskTest, DelayHonoursTimeScaleAndItsUnscaledFormDoesNot) {
    Time::SetTimeScale(0.5f);
    auto scaled = Delay(1.0);
    auto unscaled = Delay(1.0, true);
    RunFrames(60);
    EXPECT_FALSE(scaled.IsCompleted());
    EXPECT_TRUE(unscaled.IsCompleted());
    RunFrames(60);
    EXPECT_TRUE(scaled.IsCompleted());
}

TEST_F(TaskTest, WaitUntilCompletesAtOnceOrWhenThePredicateHolds) {
    int counter = 0;
    EXPECT_TRUE(WaitUntil([] { return true; }).IsCompleted());
    auto t = WaitUntil([&] { return counter >= 3; });
    RunFrames(2);
    EXPECT_FALSE(t.IsCompleted());
    counter = 3;
    RunFrames(1);
    EXPECT_TRUE(t.IsCompleted());
    auto w = WaitWhile([&] { return counter > 0; });
    counter = 0;
    RunFrames(1);
    EXPECT_TRUE(w.IsCompleted());
}

Task<std::string> AwaitCancellable(CancellationToken token) {
    try {
        co_await Delay(10.0, token);
        co_return "finished";
    } catch (const OperationCanceledException&) {
        co_return "canceled";
    }
}

TEST_F(TaskTest, CancellingATokenEndsTheAwaitWithOperationCanceled) {
    CancellationTokenSource cts;
    auto t = AwaitCancellable(cts.Token());
    RunFrames(2);
    cts.Cancel();
    RunFrames(1);
    ASSERT_TRUE(t.IsCompleted());
    EXPECT_EQ(t.GetResult(), "canceled");
    // An already-cancelled token fails the await at once.
    auto immediate = Delay(1.0, cts.Token());
    EXPECT_TRUE(immediate.IsCanceled());
    EXPECT_THROW(immediate.GetResult(), OperationCanceledException);
}

TEST_F(TaskTest, LinkedTokensCancelWithEitherParent) {
    CancellationTokenSource a, b;
    auto linked = CancellationTokenSource::CreateLinkedTokenSource(a.Token(), b.Token());
    EXPECT_FALSE(linked.IsCancellationRequested());
    b.Cancel();
    EXPECT_TRUE(linked.IsCancellationRequested());
    EXPECT_FALSE(a.IsCancellationRequested());
}

TEST_F(TaskTest, LinkedSourcesNobodyDisposedLeaveNoCallbacksOnTheirParents) {
    CancellationTokenSource app;
    for (int i = 0; i < 100; ++i) {
        auto perRequest = CancellationTokenSource::CreateLinkedTokenSource(app.Token(), CancellationToken::None());
        EXPECT_FALSE(perRequest.IsCancellationRequested());
    }
    EXPECT_EQ(app.Token().RegistrationCount(), 0u);
    CancellationToken kept;
    {
        auto linked = CancellationTokenSource::CreateLinkedTokenSource(app.Token(), CancellationToken::None());
        kept = linked.Token();
    }
    EXPECT_EQ(app.Token().RegistrationCount(), 1u) << "a token of the linked source still lives";
    app.Cancel();
    EXPECT_TRUE(kept.IsCancellationRequested());
}

// The flow touches its owner after every await; with the owner's token it must never resume once
// the owner is gone (the sanitizer reports a use after free otherwise).
class Walker : public Behaviour {
public:
    int steps = 0;
    bool* canceledFlag = nullptr;
    void Start() override { Walk().Forget(); }
    Task<> Walk() {
        auto token = GetCancellationTokenOnDestroy(this);
        bool* flag = canceledFlag;
        try {
            while (true) {
                co_await NextFrame(token);
                ++steps;
            }
        } catch (const OperationCanceledException&) {
            *flag = true;
        }
    }
};

TEST_F(TaskTest, DestroyingAComponentCancelsItsTokenAndTheFlowNeverResumesIntoIt) {
    bool canceled = false;
    auto* go = GameObject::Create("W");
    auto* walker = go->AddComponent<Walker>();
    walker->canceledFlag = &canceled;
    RunFrames(5);
    EXPECT_GE(walker->steps, 3);
    auto token = GetCancellationTokenOnDestroy(walker);
    Object::Destroy(go);
    RunFrames(3);
    EXPECT_TRUE(token.IsCancellationRequested());
    EXPECT_TRUE(canceled);
}

TEST_F(TaskTest, ADestroyTokenLivesNoLongerThanItsComponent) {
    // A template's components are freed without being destroyed: their token must go with them
    // rather than wait, keyed by an address, for a later component to inherit it.
    auto guard = std::make_shared<int>(0);
    {
        auto tmpl = GameObject::CreateTemplate("T");
        auto* component = tmpl->AddComponent<Walker>();
        GetCancellationTokenOnDestroy(component).Register([guard] {});
        EXPECT_EQ(GetCancellationTokenOnDestroy(component), GetCancellationTokenOnDestroy(component));
    }
    EXPECT_EQ(guard.use_count(), 1);
}

Task<> Fails() {
    co_await NextFrame();
    throw std::runtime_error("lost in the background");
}

TEST_F(TaskTest, AFailureInAForgottenTaskIsLogged) {
    LogCapture capture;
    Fails().Forget();
    RunFrames(2);
    EXPECT_TRUE(capture.Contains(LogType::Exception, "lost in the background"));
}

TEST_F(TaskTest, TheUnobservedHookSeesFailuresNobodyAwaited) {
    std::vector<std::string> seen;
    TaskScheduler::SetUnobservedExceptionHandler([&](std::exception_ptr e) { seen.push_back(Debug::MessageOf(e)); });
    { auto dropped = Fails(); }
    RunFrames(2);
    TaskScheduler::SetUnobservedExceptionHandler(nullptr);
    EXPECT_EQ(seen, (std::vector<std::string>{"lost in the background"}));
}

TEST_F(TaskTest, CancellationIsNotReportedAsAFailure) {
    LogCapture capture;
    Task<>::FromCanceled().Forget();
    EXPECT_FALSE(capture.Contains(LogType::Exception, ""));
}

Task<int> AddAfterFrames(int frames, int value) {
    co_await DelayFrame(frames);
    co_return value;
}

TEST_F(TaskTest, WhenAllAndWhenAny) {
    auto all = WhenAll(std::vector<Task<int>>{AddAfterFrames(2, 1), AddAfterFrames(1, 2), Immediate(3)});
    auto any = WhenAny(std::vector<Task<int>>{AddAfterFrames(3, 10), AddAfterFrames(1, 20)});
    RunFrames(1);
    ASSERT_TRUE(any.IsCompleted());
    EXPECT_EQ(any.GetResult(), (std::pair<int, int>(1, 20)));
    EXPECT_FALSE(all.IsCompleted());
    RunFrames(2);
    ASSERT_TRUE(all.IsCompleted());
    EXPECT_EQ(all.GetResult(), (std::vector<int>{1, 2, 3}));

    TaskCompletionSource<> never;
    TaskCompletionSource<> soon;
    auto firstVoid = WhenAny(never.GetTask(), soon.GetTask());
    soon.TrySetResult();
    ASSERT_TRUE(firstVoid.IsCompleted());
    EXPECT_EQ(firstVoid.GetResult(), 1);
    auto failing = WhenAll(never.GetTask(), Task<>::FromException(std::make_exception_ptr(std::runtime_error("x"))));
    EXPECT_TRUE(failing.IsFaulted()) << "WhenAll fails as soon as one task fails";
}

Task<> Child(std::shared_ptr<int> guard) {
    co_await NextFrame();
    co_await NextFrame();
    ++*guard;
}

Task<> Parent(std::shared_ptr<int> guard) {
    auto child = Child(guard);
    co_await child;
}

TEST_F(TaskTest, ShutdownFreesFlowsStillWaitingOnEachOther) {
    auto guard = std::make_shared<int>(0);
    auto t = Parent(guard);
    RunFrames(1);
    engine.reset();  // the parent holds its child and the child resumes the parent: a cycle
    EXPECT_EQ(guard.use_count(), 1);
    EXPECT_EQ(TaskScheduler::SuspendedFlowCount(), 0);
}

Task<int> CountDown(int n) {
    if (n == 0) co_return 0;
    co_return 1 + co_await CountDown(n - 1);
}

TEST_F(TaskTest, AwaitingFinishedFlowsReturnsTheirResultsWithoutSuspending) {
    EXPECT_EQ(CountDown(100).GetResult(), 100);
}

}  // namespace
