/*
 * Drives the helpers that join reactive streams, tasks, tweens and predicted values, checking when
 * each one completes and when it lets go of its stream. The stream tests push elements by hand and
 * look at the results without running a frame, so those hand-overs must be synchronous. The timer
 * and tween tests instead advance engine frames, with a frame cap so that a task that never ends
 * fails the test and does not hang it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/async/TaskCompletionSource.h"
#include "platform/core/GameObject.h"
#include "platform/reactive/Subjects.h"
#include "platform/tween/TweenAnimation.h"
#include "src/utils/GhostValue.h"
#include "src/utils/ObservableExtensions.h"
#include "src/utils/TaskExtension.h"
#include "src/utils/TweenExtension.h"
#include "tests/testing/EngineFixture.h"

using namespace Platform::Async;
using Orvik::ObservableExtensions;
using Platform::Reactive::Subject;
using Platform::Reactive::Unit;

namespace {

class AdaptersTest : public Orvik::Testing::EngineFixture {};

TEST_F(AdaptersTest, AFixedResultCompletesTheTaskOnceAndLaterElementsAreIgnored) {
    Subject<int> clicks;
    TaskCompletionSource<int> source;
    // The third argument is the result itself: whatever the element holds, the task gets 5. The
    // first element settles it and the second finds no observer.
    auto subscription = ObservableExtensions::Subscribe(clicks.AsObservable(), source, 5);
    clicks.OnNext(1);
    clicks.OnNext(2);
    ASSERT_TRUE(source.IsCompleted());
    EXPECT_EQ(source.GetTask().GetResult(), 5);
    EXPECT_FALSE(clicks.HasObservers()) << "the stream is cut once the task finished";
}

TEST_F(AdaptersTest, ATaskFinishedElsewhereKeepsItsOutcome) {
    Subject<int> clicks;
    TaskCompletionSource<> source;
    int actions = 0;
    auto subscription = ObservableExtensions::Subscribe(clicks.AsObservable(), source, [&](const int&) { ++actions; });
    // The source is cancelled before an element arrives, so the element must neither run the
    // action nor replace the outcome, and the subscription must be gone afterwards.
    source.TrySetCanceled();
    clicks.OnNext(1);
    EXPECT_EQ(actions, 0);
    EXPECT_TRUE(source.GetTask().IsCanceled());
    EXPECT_FALSE(clicks.HasObservers());
}

TEST_F(AdaptersTest, ElementFunctionAndThrowForms) {
    Subject<int> values;
    TaskCompletionSource<int> element;
    TaskCompletionSource<std::string> mapped;
    TaskCompletionSource<> failed;
    auto a = ObservableExtensions::Subscribe(values.AsObservable(), element);
    auto b = ObservableExtensions::Subscribe(values.AsObservable(), mapped, [](const int& v) { return std::to_string(v * 2); });
    int seen = 0;
    auto c = ObservableExtensions::SubscribeAndThrow(values.AsObservable(), failed,
                                                     std::make_exception_ptr(std::runtime_error("closed")),
                                                     [&](const int& v) { seen = v; });
    // One element settles all three sources: 21 goes through as it is, the mapping makes 21 * 2
    // into "42", and the throwing form runs its action before the stored exception comes out of
    // GetResult.
    values.OnNext(21);
    EXPECT_EQ(element.GetTask().GetResult(), 21);
    EXPECT_EQ(mapped.GetTask().GetResult(), "42");
    EXPECT_EQ(seen, 21);
    EXPECT_THROW(failed.GetTask().GetResult(), std::runtime_error);

    Subject<Unit> signal;
    int signals = 0;
    auto d = signal.Subscribe([&](const Unit&) { ++signals; });
    ObservableExtensions::OnNext(signal);
    EXPECT_EQ(signals, 1);
}

TEST_F(AdaptersTest, LerpTimerRisesFromZeroToExactlyOneThenCompletes) {
    std::vector<float> values;
    bool completed = false;
    auto subscription = ObservableExtensions::LerpTimer(1.0).Subscribe([&](const float& v) { values.push_back(v); },
                                                                        nullptr, [&] { completed = true; });
    // The frame cap is well above the one second asked for. The callback order is element, error,
    // completion.
    RunUntil([&] { return completed; }, 200);
    ASSERT_TRUE(completed);
    ASSERT_GE(values.size(), 3u);
    // Both ends are compared exactly, so the last step must be clamped to 1 and not land near it.
    EXPECT_EQ(values.front(), 0.0f);
    EXPECT_EQ(values.back(), 1.0f);
    for (size_t i = 1; i < values.size(); ++i) EXPECT_GT(values[i], values[i - 1]);
}

TEST_F(AdaptersTest, ADisposedLerpTimerNeitherEmitsNorCompletes) {
    int emitted = 0;
    bool completed = false;
    auto subscription = ObservableExtensions::LerpTimer(0.5).Subscribe([&](const float&) { ++emitted; }, nullptr,
                                                                        [&] { completed = true; });
    RunFrames(3);
    int before = emitted;
    subscription->Dispose();
    // Sixty frames go past the timer's half second, so a timer still alive would show up as a
    // further element or as a completion.
    RunFrames(60);
    EXPECT_EQ(emitted, before);
    EXPECT_FALSE(completed);
}

TEST_F(AdaptersTest, TaskExtensionCreateHandsTheSourceOverAtOnce) {
    TaskCompletionSource<int> kept;
    auto task = Orvik::TaskExtension::Create<int>([&](TaskCompletionSource<int> s) { kept = s; });
    EXPECT_FALSE(task.IsCompleted());
    // The copy kept by the callback shares its state with the task already returned, so setting
    // the result here finishes that task.
    kept.TrySetResult(3);
    EXPECT_EQ(task.GetResult(), 3);
}

TEST_F(AdaptersTest, TweenTasksCompleteOnCompletionOrRewind) {
    auto* tween = Platform::Core::GameObject::Create("T")->AddComponent<Platform::Tween::TweenAnimation>();
    tween->duration = 0.5f;
    auto atStart = Orvik::TweenExtension::DOPlayBackwardsAsync(tween);
    EXPECT_TRUE(atStart.IsCompleted()) << "playing backwards at the start rewinds at once";
    auto forward = Orvik::TweenExtension::DOPlayForwardAsync(tween);
    RunUntil([&] { return forward.IsCompleted(); }, 120);
    EXPECT_TRUE(forward.IsCompleted());
    // The tween now stands at its end, so playing backwards takes frames, unlike the first call.
    auto backward = Orvik::TweenExtension::DOPlayBackwardsAsync(tween);
    RunUntil([&] { return backward.IsCompleted(); }, 120);
    EXPECT_TRUE(backward.IsCompleted());
    // Each call's listener fired once and left: a fresh play is not completed by old listeners.
    auto again = Orvik::TweenExtension::DOPlayForwardAsync(tween);
    EXPECT_FALSE(again.IsCompleted());
}

TEST_F(AdaptersTest, GhostValuePredictsAndRewinds) {
    Orvik::Utils::GhostValue<int> hp;
    std::vector<int> shown;
    auto s = hp.OnValueChanged().Subscribe([&](const int& v) { shown.push_back(v); });
    EXPECT_TRUE(shown.empty()) << "the current value is not replayed";
    hp.Value.SetValue(80);  // predicted locally
    hp.Rewind();            // the host did not confirm
    hp.SetActualValue(70);
    // The prediction shows 80, the rewind returns to the actual value, still the default 0, and
    // the new actual value shows 70.
    EXPECT_EQ(shown, (std::vector<int>{80, 0, 70}));
    EXPECT_EQ(hp.ActualValue.Value(), 70);
}

}  // namespace
