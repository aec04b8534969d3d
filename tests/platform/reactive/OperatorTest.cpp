/*
 * Checks the stream operators and factories by comparing the exact text log of what a subscriber
 * receives. A test builds a chain on one or more subjects, records it, pushes notices by hand and
 * then reads the log; everything arrives inside the pushing call, so no engine is needed.
 * HasObservers shows whether an operator that ended early has let go of its sources. Tables of
 * cases run the same steps over many operators, and the ownership test at the end watches a
 * captured object to see that nothing outlives the source.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/reactive/Subjects.h"
#include "tests/platform/reactive/Recorder.h"

using namespace Platform::Reactive;
using ReactiveTesting::Log;
using ReactiveTesting::Recorder;

namespace {

// Wraps the message in a runtime_error, so that it appears in the log as "E:" followed by the
// message.
std::exception_ptr Failure(const char* message) { return std::make_exception_ptr(std::runtime_error(message)); }

// An operator applied to a subject that publishes `inputs` and then completes.
struct ElementCase {
    // Becomes part of the generated test name, so it must be unique in the table and made of
    // letters, digits or underscores.
    const char* name;
    std::function<Observable<int>(Observable<int>)> apply;
    std::vector<int> inputs;
    Log expected;
    bool unsubscribesEarly;  // the operator ends before the source does and must let go of it
};

class ElementOperatorTest : public ::testing::TestWithParam<ElementCase> {};

TEST_P(ElementOperatorTest, TransformsAndEnds) {
    const auto& c = GetParam();
    Recorder r;
    Subject<int> source;
    // The returned handle is dropped on purpose: the subscription lives on with its source and is
    // not tied to the handle.
    r.Record(c.apply(source));
    for (int v : c.inputs) source.OnNext(v);
    // This has to be checked before OnCompleted, because the source's own end would also remove
    // the observers and hide an operator that failed to unsubscribe.
    EXPECT_EQ(source.HasObservers(), !c.unsubscribesEarly);
    source.OnCompleted();
    EXPECT_EQ(r.log, c.expected);
}

// In "Chain", 5 is skipped and -1 is filtered out, then 6 and 7 fill the Take, so 8 finds nobody
// listening. In "Merge", Return(9) delivers while it is being subscribed, which puts 9 ahead of
// the 1 pushed later. "FirstOfNothing" fails when the source completes, not before, so its source
// still has an observer at the check.
INSTANTIATE_TEST_SUITE_P(
    Operators, ElementOperatorTest,
    ::testing::Values(
        ElementCase{"Where", [](auto s) { return s.Where([](int v) { return v % 2 == 0; }); }, {1, 2, 3, 4}, {"2", "4", "C"}, false},
        ElementCase{"Select", [](auto s) { return s.Select([](int v) { return v * 10; }); }, {1, 2}, {"10", "20", "C"}, false},
        ElementCase{"Take", [](auto s) { return s.Take(2); }, {1, 2, 3}, {"1", "2", "C"}, true},
        ElementCase{"TakeMoreThanThereIs", [](auto s) { return s.Take(5); }, {1, 2}, {"1", "2", "C"}, false},
        ElementCase{"Skip", [](auto s) { return s.Skip(2); }, {1, 2, 3, 4}, {"3", "4", "C"}, false},
        ElementCase{"First", [](auto s) { return s.First(); }, {7, 8}, {"7", "C"}, true},
        ElementCase{"FirstOfNothing", [](auto s) { return s.First(); }, {}, {"E:Sequence contains no elements."}, false},
        ElementCase{"DistinctUntilChanged", [](auto s) { return s.DistinctUntilChanged(); }, {1, 1, 2, 2, 1},
                    {"1", "2", "1", "C"}, false},
        ElementCase{"StartWith", [](auto s) { return s.StartWith(0); }, {1}, {"0", "1", "C"}, false},
        ElementCase{"Merge", [](auto s) { return s.Merge(Observable<int>::Return(9)); }, {1}, {"9", "1", "C"}, false},
        ElementCase{"Chain", [](auto s) { return s.Skip(1).Where([](int v) { return v > 0; }).Take(2); },
                    {5, -1, 6, 7, 8}, {"6", "7", "C"}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(OperatorTest, TakeEndedWhileSubscribingLetsGoOfTheSource) {
    // The element comes during Subscribe, before the source's subscription has been handed back.
    Recorder r;
    BehaviorSubject<int> source(1);
    r.Record(source.Take(1));
    EXPECT_EQ(r.log, (Log{"1", "C"}));
    EXPECT_FALSE(source.HasObservers());
}

TEST(OperatorTest, AFailurePassesThroughAChain) {
    Recorder r;
    Subject<int> source;
    // None of these steps changes or drops the element: Where accepts everything, Select returns
    // its input and Skip(0) skips nothing. The log therefore shows just whether both notices cross
    // the whole chain.
    r.Record(source.Where([](int) { return true; }).Select([](int v) { return v; }).DistinctUntilChanged().Skip(0));
    source.OnNext(1);
    source.OnError(Failure("broken"));
    EXPECT_EQ(r.log, (Log{"1", "E:broken"}));
}

// The function handed to the operator throws on 2. The exception must reach the subscriber as a
// failure notice and not escape from OnNext, or the test body would end there.
TEST(OperatorTest, AThrowingFunctionFailsTheStreamAndLetsGoOfTheSource) {
    struct Case {
        const char* name;
        std::function<Observable<int>(Observable<int>)> apply;
    };
    auto thrower = [](int v) -> int {
        if (v == 2) throw std::runtime_error("bad element");
        return v;
    };
    std::vector<Case> cases = {
        {"Where", [&](auto s) { return s.Where([&](int v) { return thrower(v) > 0; }); }},
        {"Select", [&](auto s) { return s.Select(thrower); }},
        {"Do", [&](auto s) { return s.Do([&](int v) { thrower(v); }); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Recorder r;
        Subject<int> source;
        r.Record(c.apply(source));
        source.OnNext(1);
        source.OnNext(2);
        // Comes after the failure, so it must leave no trace in the log.
        source.OnNext(3);
        EXPECT_EQ(r.log, (Log{"1", "E:bad element"}));
        EXPECT_FALSE(source.HasObservers());
    }
}

TEST(OperatorTest, DoSeesEveryNoticeBeforeTheSubscriber) {
    Recorder r;
    Subject<int> source;
    // The Do callbacks and the recorder write to the same log, which makes their relative order
    // visible. The recorder's entries have no "do" in front.
    auto observed = source.Do([&](int v) { r.log.push_back("do " + std::to_string(v)); },
                              [&](std::exception_ptr) { r.log.push_back("do E"); }, [&] { r.log.push_back("do C"); });
    r.Record(observed);
    source.OnNext(1);
    source.OnCompleted();
    EXPECT_EQ(r.log, (Log{"do 1", "1", "do C", "C"}));
}

TEST(OperatorTest, PairwiseGivesOverlappingPairs) {
    Recorder r;
    Subject<int> source;
    r.Record(source.Pairwise());
    source.OnNext(1);
    // The first element is just remembered. With 2 the pair (1,2) goes out, and the 2 is then kept
    // as the first half of (2,3).
    EXPECT_TRUE(r.log.empty()) << "a single element makes no pair";
    source.OnNext(2);
    source.OnNext(3);
    source.OnCompleted();
    EXPECT_EQ(r.log, (Log{"(1,2)", "(2,3)", "C"}));
}

TEST(OperatorTest, AsUnitObservableSignalsEachElement) {
    Recorder r;
    Subject<int> source;
    r.Record(source.AsUnitObservable());
    source.OnNext(1);
    source.OnNext(2);
    EXPECT_EQ(r.log, (Log{"unit", "unit"}));
}

TEST(TakeUntilTest, CompletesWhenTheOtherStreamFiresAndLetsGoOfBoth) {
    Recorder r;
    Subject<int> source;
    Subject<std::string> stop;
    r.Record(source.TakeUntil(stop));
    source.OnNext(1);
    stop.OnNext("stop");
    // The stream has completed by now, so this 2 must not follow the "C".
    source.OnNext(2);
    EXPECT_EQ(r.log, (Log{"1", "C"}));
    EXPECT_FALSE(source.HasObservers());
    EXPECT_FALSE(stop.HasObservers());
}

TEST(TakeUntilTest, AnOtherStreamThatHasAlreadyFiredNeverSubscribesTheSource) {
    Recorder r;
    Subject<int> source;
    // A BehaviorSubject hands over its value during Subscribe, so the stop signal arrives while
    // TakeUntil is still setting itself up. The result has to be a bare completion with no
    // subscription left on the source.
    BehaviorSubject<Unit> stop(Unit{});
    r.Record(source.TakeUntil(stop));
    EXPECT_EQ(r.log, (Log{"C"}));
    EXPECT_FALSE(source.HasObservers());
}

TEST(TakeUntilTest, TheOtherStreamsFailureFailsAndItsCompletionDoesNot) {
    Recorder r;
    Subject<int> source;
    Subject<Unit> quiet;
    Subject<Unit> failing;
    // Two stop streams are nested so that one run shows both rules. After quiet completes, the 1
    // still gets through; the failure of failing then ends the whole chain and frees the source.
    r.Record(source.TakeUntil(quiet).TakeUntil(failing));
    quiet.OnCompleted();
    source.OnNext(1);
    failing.OnError(Failure("other"));
    EXPECT_EQ(r.log, (Log{"1", "E:other"}));
    EXPECT_FALSE(source.HasObservers());
}

TEST(MergeTest, InterleavesAndCompletesWhenAllHave) {
    Recorder r;
    Subject<int> a;
    Subject<int> b;
    r.Record(Merge<int>({a, b}));
    a.OnNext(1);
    b.OnNext(2);
    // One finished source does not end the merge. The 3 from b still passes, and "C" appears once
    // b has completed too.
    a.OnCompleted();
    b.OnNext(3);
    EXPECT_EQ(r.log, (Log{"1", "2", "3"}));
    b.OnCompleted();
    EXPECT_EQ(r.log.back(), "C");
}

TEST(MergeTest, AFailureEndsItAndLetsGoOfTheOthers) {
    Recorder r;
    Subject<int> a;
    Subject<int> b;
    r.Record(a.Merge(b));
    a.OnError(Failure("a failed"));
    // The merge has already failed, so b's element is not delivered and b must have lost its
    // observer.
    b.OnNext(1);
    EXPECT_EQ(r.log, (Log{"E:a failed"}));
    EXPECT_FALSE(b.HasObservers());
}

TEST(MergeTest, OfNothingCompletesAtOnce) {
    Recorder r;
    // With no sources there is no completion to wait for, so the merge has to complete by itself
    // while being subscribed.
    r.Record(Merge<int>({}));
    EXPECT_EQ(r.log, (Log{"C"}));
}

// Records the switched stream before any inner stream exists. The tests then choose the inner
// stream by pushing a subject through outer, and the single log shows which of them is being
// followed.
class SwitchTest : public ::testing::Test {
protected:
    Recorder r;
    Subject<Observable<int>> outer;
    Subject<int> first;
    Subject<int> second;
    void SetUp() override { r.Record(outer.Switch()); }
};

TEST_F(SwitchTest, FollowsTheLatestInnerStreamAndDisposesThePreviousOne) {
    outer.OnNext(first);
    first.OnNext(1);
    outer.OnNext(second);
    EXPECT_FALSE(first.HasObservers());
    // A push to the replaced stream; had the switch kept its old subscription, a "2" would stand
    // between "1" and "3".
    first.OnNext(2);
    second.OnNext(3);
    EXPECT_EQ(r.log, (Log{"1", "3"}));
}

TEST_F(SwitchTest, CompletesOnceTheOuterAndTheCurrentInnerHaveCompleted) {
    outer.OnNext(first);
    // The outer stream may end first. The switch then waits for the inner one it is following, so
    // 1 is still delivered and "C" comes with first.OnCompleted.
    outer.OnCompleted();
    first.OnNext(1);
    EXPECT_EQ(r.log, (Log{"1"}));
    first.OnCompleted();
    EXPECT_EQ(r.log, (Log{"1", "C"}));
}

TEST_F(SwitchTest, AnInnerCompletionDoesNotEndItWhileTheOuterLives) {
    outer.OnNext(first);
    // With the outer stream still open, another inner stream can follow, so no "C" may be logged
    // here.
    first.OnCompleted();
    outer.OnNext(second);
    second.OnNext(4);
    EXPECT_EQ(r.log, (Log{"4"}));
}

TEST_F(SwitchTest, AnInnerFailureFailsItAndLetsGoOfTheOuter) {
    outer.OnNext(first);
    first.OnError(Failure("inner"));
    EXPECT_EQ(r.log, (Log{"E:inner"}));
    EXPECT_FALSE(outer.HasObservers());
}

// The expected logs are complete, so they also pin down the end of each factory: Never gives an
// empty log, without even a completion.
TEST(FactoryTest, ReturnEmptyNeverAndThrow) {
    struct Case {
        const char* name;
        Observable<int> stream;
        Log expected;
    };
    std::vector<Case> cases = {
        {"Return", Observable<int>::Return(4), {"4", "C"}},
        {"Empty", Observable<int>::Empty(), {"C"}},
        {"Never", Observable<int>::Never(), {}},
        {"Throw", Observable<int>::Throw(std::runtime_error("thrown")), {"E:thrown"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Recorder r;
        r.Record(c.stream);
        EXPECT_EQ(r.log, c.expected);
    }
}

TEST(FactoryTest, CreateEndsItsResourceOnDisposeAndDropsLaterNotices) {
    Recorder r;
    ObserverPtr<int> captured;
    int released = 0;
    auto stream = Observable<int>::Create([&](const ObserverPtr<int>& observer) {
        // Keeps the observer beyond the subscribe call, so that the test can go on sending notices
        // after the subscription has been disposed.
        captured = observer;
        return Disposable::Create([&] { ++released; });
    });
    auto subscription = r.Record(stream);
    captured->OnNext(1);
    subscription->Dispose();
    // A second Dispose must do nothing; released stays at 1 and is not counted twice.
    subscription->Dispose();
    captured->OnNext(2);
    captured->OnCompleted();
    EXPECT_EQ(r.log, (Log{"1"}));
    EXPECT_EQ(released, 1);
    captured.reset();
}

TEST(FactoryTest, CreateDeliversNothingAfterItsTerminalNotice) {
    Recorder r;
    int released = 0;
    auto stream = Observable<int>::Create([&](const ObserverPtr<int>& observer) {
        observer->OnNext(1);
        observer->OnCompleted();
        // The source keeps calling after its own completion. Both this element and the failure
        // below must be swallowed, which leaves the log at "1", "C".
        observer->OnNext(2);
        observer->OnError(Failure("late"));
        // The resource is handed back after the stream has already ended, so there is no later end
        // or Dispose that would release it.
        return Disposable::Create([&] { ++released; });
    });
    r.Record(stream);
    EXPECT_EQ(r.log, (Log{"1", "C"}));
    EXPECT_EQ(released, 1) << "a subscription that ended while subscribing releases its resource at once";
}

// A subscription nobody disposes must end with its source, whatever operators sit between: dropping the
// source releases the subscriber's captures. A reference cycle anywhere in the chain would keep them.
TEST(OwnershipTest, AnUndisposedSubscriptionEndsWithItsSource) {
    struct Case {
        const char* name;
        std::function<Observable<int>(Observable<int>)> apply;
    };
    std::vector<Case> cases = {
        {"Plain", [](auto s) { return s; }},
        {"Chain", [](auto s) { return s.Where([](int) { return true; }).Select([](int v) { return v; }).Take(5); }},
        {"TakeUntil", [](auto s) { return s.TakeUntil(s.Skip(10)); }},
        {"Merge", [](auto s) { return s.Merge(s); }},
        {"Switch",
         [](auto s) {
             // The lambda holds its own copy, so the inner subject stays alive after this function
             // returns. It never completes, so only the loss of the source can end the
             // subscription.
             Subject<int> inner;
             return s.Select([inner](int) { return Observable<int>(inner); }).Switch();
         }},
        {"Pairwise", [](auto s) { return s.Pairwise().Select([](const Pair<int>& p) { return p.Current; }); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The subscriber's lambda captures a copy of this pointer, and the weak pointer watches it
        // without owning it. The watch expires once the last copy is gone, which shows that the
        // lambda was destroyed.
        auto token = std::make_shared<int>(0);
        std::weak_ptr<int> watch = token;
        {
            Subject<int> source;
            c.apply(source).Subscribe([token](int) {});
            // One element puts the operators into a working state before the source goes away:
            // Switch, for example, then has an inner subscription to let go of.
            source.OnNext(1);
            // Gives up the test's own share, so from here on the subscriber's capture is what
            // keeps the object alive.
            token.reset();
            EXPECT_FALSE(watch.expired()) << "the source still holds the subscription";
        }
        EXPECT_TRUE(watch.expired());
    }
}

}  // namespace
