/*
 * Checks the rules that the subjects keep between publisher and subscribers. The first tests use
 * Subject and change it from inside a handler: they subscribe, dispose, complete, publish again or
 * drop the subject while a notice is under way. A parameterized suite then sends the same notices
 * through each kind of subject and compares what early and late subscribers get. The remaining
 * tests cover what is special to the kinds that hold a value: handing it over, replaying it, or
 * keeping it back until completion.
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

TEST(SubjectTest, NotifiesSubscribersInSubscriptionOrder) {
    Recorder r;
    Subject<int> subject;
    r.Record<int>(subject, "a:");
    r.Record<int>(subject, "b:");
    subject.OnNext(1);
    subject.OnCompleted();
    EXPECT_EQ(r.log, (Log{"a:1", "b:1", "a:C", "b:C"}));
}

TEST(SubjectTest, SubscribingDuringANotificationMissesOnlyThatElement) {
    Recorder r;
    Subject<int> subject;
    bool added = false;
    subject.Subscribe([&](int) {
        // Without this flag the second element would add another late subscriber.
        if (added) return;
        added = true;
        r.Record<int>(subject, "late:");
    });
    subject.OnNext(1);
    subject.OnNext(2);
    EXPECT_EQ(r.log, (Log{"late:2"}));
}

TEST(SubjectTest, ASubscriptionDisposedDuringANotificationGetsNothingMore) {
    Recorder r;
    Subject<int> subject;
    DisposablePtr second;
    // Has to be subscribed before b, so that it runs first for the same element. The handle is
    // captured by reference and filled in below, before anything is published.
    subject.Subscribe([&](int) { second->Dispose(); });
    second = r.Record<int>(subject, "b:");
    subject.OnNext(1);
    // Checks a later publication too: b must stay silent in the one that was running when it was
    // disposed and in the next.
    subject.OnNext(2);
    EXPECT_TRUE(r.log.empty()) << "b was disposed by an earlier subscriber of the same element";
}

TEST(SubjectTest, ASubscriberMayDisposeItselfInsideItsHandler) {
    Subject<int> subject;
    std::vector<int> seen;
    // Declared ahead of the Subscribe call so that the handler can refer to it. This works because
    // a plain Subject delivers nothing during Subscribe; a kind that hands over a value there
    // would run the handler while self is still empty.
    DisposablePtr self;
    self = subject.Subscribe([&](int v) {
        seen.push_back(v);
        self->Dispose();
    });
    subject.OnNext(1);
    subject.OnNext(2);
    EXPECT_EQ(seen, (std::vector<int>{1}));
    EXPECT_FALSE(subject.HasObservers());
}

TEST(SubjectTest, CompletingInsideAHandlerStopsTheElementForLaterSubscribers) {
    Recorder r;
    Subject<int> subject;
    // The completion is sent while 1 is still on its way to b. It reaches b first, so the 1 must
    // then be withheld.
    subject.Subscribe([&](int) { subject.OnCompleted(); });
    r.Record<int>(subject, "b:");
    subject.OnNext(1);
    EXPECT_EQ(r.log, (Log{"b:C"})) << "no element may follow the completion";
}

TEST(SubjectTest, ANestedPublicationReachesEveryoneInsideTheOuterOne) {
    Recorder r;
    Subject<int> subject;
    subject.Subscribe([&](int v) {
        r.log.push_back("a:" + std::to_string(v));
        // The nested OnNext(2) runs to its end, for both subscribers, before the outer call goes
        // on to b. That is why b hears 2 before 1.
        if (v == 1) subject.OnNext(2);
    });
    r.Record<int>(subject, "b:");
    subject.OnNext(1);
    EXPECT_EQ(r.log, (Log{"a:1", "a:2", "b:2", "b:1"}));
}

TEST(SubjectTest, AHandlerMayDropTheLastHandleWhileItPublishes) {
    Recorder r;
    auto subject = std::make_unique<Subject<int>>();
    // Destroys the Subject while its own OnNext is still running. The publication must keep what
    // it works on alive by other means, since b is still waiting for the 1.
    subject->Subscribe([&](int) { subject.reset(); });
    r.Record<int>(*subject, "b:");
    subject->OnNext(1);
    EXPECT_EQ(r.log, (Log{"b:1"}));
}

TEST(SubjectTest, DisposingRemovesTheObserver) {
    Subject<int> subject;
    auto subscription = subject.Subscribe([](int) {});
    EXPECT_TRUE(subject.HasObservers());
    subscription->Dispose();
    // Repeating the Dispose must be harmless.
    subscription->Dispose();
    EXPECT_FALSE(subject.HasObservers());
}

TEST(SubjectTest, CopiesShareOneSubject) {
    Recorder r;
    Subject<int> subject;
    // Copying or converting a subject copies a handle, not the list of subscribers, so an element
    // pushed through one reaches a subscriber of another.
    Subject<int> copy = subject;
    Observable<int> stream = subject;
    r.Record(stream);
    copy.OnNext(7);
    EXPECT_EQ(r.log, (Log{"7"}));
}

TEST(SubjectTest, ASubscriberWithoutErrorHandlerRethrowsToThePublisher) {
    Subject<int> subject;
    subject.Subscribe([](int) {});
    // The failure is not lost when nobody handles it: it comes out of the publisher's OnError call
    // as the same exception type.
    EXPECT_THROW(subject.OnError(std::make_exception_ptr(std::runtime_error("boom"))), std::runtime_error);
}

TEST(SubjectTest, CanBeSubscribedToAnotherStream) {
    Recorder r;
    Subject<int> source;
    Subject<int> relay;
    r.Record<int>(relay);
    // AsObserver gives the receiving side of relay, so the completion is passed on as well as the
    // elements.
    source.Subscribe(relay.AsObserver());
    source.OnNext(3);
    source.OnCompleted();
    EXPECT_EQ(r.log, (Log{"3", "C"}));
}

// What each kind of subject gives before and after it ends, to early and to late subscribers.
struct SubjectKind {
    const char* name;
    // Builds a fresh subject; returns its stream and its observer side.
    std::function<std::pair<Observable<int>, ObserverPtr<int>>()> make;
    Log early;          // a subscriber from the start, for 1, 2, completion
    Log lateCompleted;  // a subscriber after that
    Log lateFailed;     // a subscriber after 1, 2, failure "x"
};

class SubjectKindTest : public ::testing::TestWithParam<SubjectKind> {};

TEST_P(SubjectKindTest, EndsWithItsTerminalNotice) {
    const auto& kind = GetParam();
    {
        Recorder r;
        auto [stream, observer] = kind.make();
        r.Record(stream);
        observer->OnNext(1);
        observer->OnNext(2);
        observer->OnCompleted();
        // Nothing sent after the completion may be delivered, neither this element nor the failure
        // that follows.
        observer->OnNext(3);
        observer->OnError(std::make_exception_ptr(std::runtime_error("ignored")));
        EXPECT_EQ(r.log, kind.early);
        // Empties the log so that the next comparison covers just what the late subscriber is
        // given.
        r.log.clear();
        r.Record(stream);
        EXPECT_EQ(r.log, kind.lateCompleted);
    }
    {
        Recorder r;
        auto [stream, observer] = kind.make();
        observer->OnNext(1);
        observer->OnNext(2);
        observer->OnError(std::make_exception_ptr(std::runtime_error("x")));
        // The first terminal notice wins: a completion after the failure must not change what late
        // subscribers are told.
        observer->OnCompleted();
        r.Record(stream);
        EXPECT_EQ(r.log, kind.lateFailed);
    }
}

TEST_P(SubjectKindTest, EverySubscriberHearsTheEndEvenWhenAnEarlierOneThrows) {
    const auto& kind = GetParam();
    for (bool failing : {true, false}) {
        SCOPED_TRACE(failing ? "failure" : "completion");
        Recorder r;
        auto [stream, observer] = kind.make();
        // Subscribed first, so it throws before the recorder has been told. It throws for both
        // endings: its completion handler does so directly, and without an error handler a failure
        // is rethrown.
        stream.Subscribe([](int) {}, nullptr, [] { throw std::logic_error("from a completion handler"); });
        r.Record(stream);
        observer->OnNext(1);
        if (failing) {
            EXPECT_THROW(observer->OnError(std::make_exception_ptr(std::runtime_error("x"))), std::runtime_error)
                << "a subscriber without an error handler rethrows";
            ASSERT_FALSE(r.log.empty());
            // Just the last entry is compared, since the kinds differ in what they deliver before
            // the end.
            EXPECT_EQ(r.log.back(), "E:x");
        } else {
            EXPECT_THROW(observer->OnCompleted(), std::logic_error);
            ASSERT_FALSE(r.log.empty());
            EXPECT_EQ(r.log.back(), "C");
        }
    }
}

// Takes the subject by value and returns its two sides. The local handle is gone afterwards, so
// the returned stream and observer are what the test has left to reach the shared subject.
template <class S>
std::pair<Observable<int>, ObserverPtr<int>> Make(S subject) {
    return {subject, subject.AsObserver()};
}

// The late columns show the differences. BehaviorSubject starts with its 0 but hands over no value
// once it has ended. ReplaySubject repeats its buffer before the end, even after a failure, and
// with a size of 1 that buffer holds just the 2. AsyncSubject gives its last value along with the
// completion and drops it on failure.
INSTANTIATE_TEST_SUITE_P(
    Kinds, SubjectKindTest,
    ::testing::Values(
        SubjectKind{"Subject", [] { return Make(Subject<int>()); }, {"1", "2", "C"}, {"C"}, {"E:x"}},
        SubjectKind{"BehaviorSubject", [] { return Make(BehaviorSubject<int>(0)); }, {"0", "1", "2", "C"}, {"C"}, {"E:x"}},
        SubjectKind{"ReplaySubject", [] { return Make(ReplaySubject<int>()); }, {"1", "2", "C"}, {"1", "2", "C"},
                    {"1", "2", "E:x"}},
        SubjectKind{"ReplaySubjectOfOne", [] { return Make(ReplaySubject<int>(1)); }, {"1", "2", "C"}, {"2", "C"},
                    {"2", "E:x"}},
        SubjectKind{"AsyncSubject", [] { return Make(AsyncSubject<int>()); }, {"2", "C"}, {"2", "C"}, {"E:x"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BehaviorSubjectTest, HandsTheCurrentValueToEachNewSubscriber) {
    Recorder r;
    BehaviorSubject<int> subject(5);
    r.Record<int>(subject, "a:");
    subject.OnNext(6);
    r.Record<int>(subject, "b:");
    EXPECT_EQ(subject.Value(), 6);
    EXPECT_EQ(r.log, (Log{"a:5", "a:6", "b:6"}));
}

TEST(BehaviorSubjectTest, AChangeMadeWhileHandingOverTheValueFollowsIt) {
    Recorder r;
    BehaviorSubject<int> subject(1);
    subject.Subscribe([&](int v) {
        r.log.push_back(std::to_string(v));
        // Publishes while the first value is still being handed over by Subscribe. The 2 must
        // arrive after the 1 and also become the current value.
        if (v == 1) subject.OnNext(2);
    });
    EXPECT_EQ(r.log, (Log{"1", "2"}));
    EXPECT_EQ(subject.Value(), 2);
}

TEST(ReplaySubjectTest, ReplaysTheLastNThenGoesLive) {
    Recorder r;
    ReplaySubject<int> subject(2);
    // With room for two elements, the 1 is pushed out by the 3, so a new subscriber starts with 2.
    for (int v : {1, 2, 3}) subject.OnNext(v);
    r.Record<int>(subject);
    subject.OnNext(4);
    EXPECT_EQ(r.log, (Log{"2", "3", "4"}));
}

TEST(ReplaySubjectTest, ElementsPublishedDuringTheReplayArriveInOrder) {
    // The publication also pushes the oldest element out of the buffer while it is being replayed.
    Recorder r;
    ReplaySubject<int> subject(2);
    subject.OnNext(1);
    subject.OnNext(2);
    subject.Subscribe([&](int v) {
        r.log.push_back(std::to_string(v));
        // At this point the buffer holds 1 and 2, and the 3 pushes out the 1. The replay must
        // still go on with 2 and deliver 3 after it, without skipping or repeating an element as
        // the buffer shifts.
        if (v == 1) subject.OnNext(3);
    });
    subject.OnNext(4);
    EXPECT_EQ(r.log, (Log{"1", "2", "3", "4"}));
}

TEST(AsyncSubjectTest, PublishesNothingUntilItCompletes) {
    Recorder r;
    AsyncSubject<int> subject;
    r.Record<int>(subject);
    subject.OnNext(1);
    // Replaces the 1 as the value to publish, so the completion delivers "2" alone.
    subject.OnNext(2);
    EXPECT_TRUE(r.log.empty());
    subject.OnCompleted();
    EXPECT_EQ(r.log, (Log{"2", "C"}));
}

TEST(AsyncSubjectTest, CompletingWithoutAValueGivesOnlyTheCompletion) {
    Recorder r;
    AsyncSubject<int> subject;
    r.Record<int>(subject, "a:");
    // There is no value to give, and none may be made up: the early and the late subscriber both
    // get a bare completion.
    subject.OnCompleted();
    r.Record<int>(subject, "b:");
    EXPECT_EQ(r.log, (Log{"a:C", "b:C"}));
}

}  // namespace
