/*
 * Checks when disposables run their action and who ends them: the caller, a composite, a serial
 * slot, the stream or a destroyed game object. Most tests hand out disposables from a Counter and
 * compare its total after each step, so a missed disposal and a repeated one both show. The AddTo
 * tests need the engine fixture because Destroy takes effect at the end of a frame. Two tests also
 * check that long-lived containers let go of items which ended elsewhere.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/GameObject.h"
#include "platform/reactive/Disposables.h"
#include "platform/reactive/Subjects.h"
#include "tests/testing/EngineFixture.h"

using namespace Platform::Reactive;
using Platform::Core::Behaviour;
using Platform::Core::GameObject;
using Platform::Core::Object;

namespace {

// Counts its disposals.
struct Counter {
    int disposed = 0;
    DisposablePtr Make() {
        // Captures this, so the counter must outlive the disposables it makes; the tests declare
        // it first.
        return Disposable::Create([this] { ++disposed; });
    }
};

TEST(DisposableTest, CreateRunsItsActionOnce) {
    Counter c;
    auto d = c.Make();
    d->Dispose();
    d->Dispose();
    EXPECT_EQ(c.disposed, 1);
}

TEST(CompositeDisposableTest, DisposesEverythingAndWhatIsAddedAfterwards) {
    Counter c;
    CompositeDisposable composite;
    composite.Add(c.Make());
    composite.Add(c.Make());
    composite.Dispose();
    EXPECT_EQ(c.disposed, 2);
    composite.Add(c.Make());
    EXPECT_EQ(c.disposed, 3) << "added after dispose: disposed at once";
    // The late item is disposed by Add and not stored, so the count stays at zero.
    EXPECT_EQ(composite.Count(), 0u);
}

TEST(CompositeDisposableTest, ClearDisposesTheContentsAndStaysUsable) {
    Counter c;
    CompositeDisposable composite;
    composite.Add(c.Make());
    composite.Clear();
    EXPECT_EQ(c.disposed, 1);
    auto later = c.Make();
    composite.Add(later);
    // Still 1: unlike Dispose, Clear leaves the composite open, so the new item stays live.
    EXPECT_EQ(c.disposed, 1);
    EXPECT_FALSE(composite.IsDisposed());
}

TEST(CompositeDisposableTest, DestroyingItDisposesItsContents) {
    // Declared outside the block because the composite's destructor still increments it.
    Counter c;
    {
        CompositeDisposable composite;
        composite.Add(c.Make());
    }
    EXPECT_EQ(c.disposed, 1);
}

TEST(CompositeDisposableTest, AnItemMayDisposeTheCompositeWhileBeingDisposed) {
    Counter c;
    auto composite = std::make_shared<CompositeDisposable>();
    // Disposes the composite from within its own disposal. The lambda captures by reference; a
    // shared_ptr copy would make the composite own itself through its item.
    composite->Add(Disposable::Create([&] { composite->Dispose(); }));
    composite->Add(c.Make());
    composite->Dispose();
    // The second item must be disposed neither twice nor left out by the nested call.
    EXPECT_EQ(c.disposed, 1);
}

// A screen opened again and again: each opening adds subscriptions that end with the screen.
TEST(CompositeDisposableTest, ItemsEndedElsewhereAreDroppedAsTheListGrows) {
    Counter c;
    CompositeDisposable composite;
    auto kept = c.Make();
    composite.Add(kept);
    // Each round adds two items that are dead by its end, one ended by its stream and one by its
    // owner: 400 in all, next to the single live one.
    for (int opening = 0; opening < 200; ++opening) {
        Subject<int> clicks;
        composite.Add(clicks.Subscribe([](int) {}));   // ended by its stream
        auto closed = c.Make();
        composite.Add(closed);
        closed->Dispose();                              // disposed by its owner
        clicks.OnCompleted();
    }
    // The bound leaves room for dead items between sweeps, but far less than the 401 added.
    EXPECT_LT(composite.Count(), 40u);
    composite.Dispose();
    // 200 closed by their owners plus the kept one; the clicks subscriptions do not touch the
    // counter.
    EXPECT_EQ(c.disposed, 201) << "the live item is still disposed with the composite";
}

TEST(SerialDisposableTest, ReplacingDisposesThePreviousOne) {
    Counter c;
    SerialDisposable serial;
    serial.SetDisposable(c.Make());
    serial.SetDisposable(c.Make());
    // Setting the second item disposed the first, while the second is still live.
    EXPECT_EQ(c.disposed, 1);
    serial.Dispose();
    EXPECT_EQ(c.disposed, 2);
    serial.SetDisposable(c.Make());
    // After Dispose the slot holds nothing more: a new item is disposed as soon as it is set.
    EXPECT_EQ(c.disposed, 3);
}

class AddToTest : public Orvik::Testing::EngineFixture {};

TEST_F(AddToTest, TheSubscriptionEndsWhenTheOwnerIsDestroyedAtEndOfFrame) {
    Subject<int> subject;
    auto* owner = GameObject::Create("Owner")->AddComponent<Behaviour>();
    int received = 0;
    AddTo(subject.Subscribe([&](int) { ++received; }), owner);
    RunFrames(1);
    Object::Destroy(owner->gameObject());
    // Sent after Destroy but before the frame ends, so the subscription still receives it.
    subject.OnNext(1);
    EXPECT_EQ(received, 1) << "destruction waits for the end of the frame";
    RunFrames(1);
    subject.OnNext(2);
    EXPECT_EQ(received, 1);
    // The subscription is gone from the subject, not merely ignored.
    EXPECT_FALSE(subject.HasObservers());
}

TEST_F(AddToTest, AnOwnerDestroyedAlreadyDisposesAtOnce) {
    Counter c;
    auto* owner = GameObject::Create("Owner")->AddComponent<Behaviour>();
    Object::DestroyImmediate(owner);
    ASSERT_TRUE(owner->IsDestroyed());
    // The owner has no later destruction to wait for, so AddTo disposes at once.
    AddTo(c.Make(), owner);
    EXPECT_EQ(c.disposed, 1);
}

// Holds `guard` while it lives.
struct Held final : IDisposable {
    explicit Held(std::shared_ptr<int> g) : guard(std::move(g)) {}
    std::shared_ptr<int> guard;
    bool disposed = false;
    // Sets the flag but keeps guard, so the use count falls when the object itself is released,
    // not when it is disposed.
    void Dispose() override { disposed = true; }
    bool IsDisposed() const override { return disposed; }
};

TEST_F(AddToTest, ALongLivedOwnerForgetsWhatWasDisposedMeanwhile) {
    auto guard = std::make_shared<int>(0);
    auto* owner = GameObject::Create("Owner")->AddComponent<Behaviour>();
    for (int i = 0; i < 1000; ++i) {
        DisposablePtr d = std::make_shared<Held>(guard);
        AddTo(d, owner);
        // When d leaves scope, a reference kept by the owner is the last one. The use count of
        // guard thus shows how many dead items the owner still holds, plus one for the test's own
        // pointer.
        d->Dispose();
    }
    EXPECT_LT(guard.use_count(), 40);
    auto live = std::make_shared<Held>(guard);
    AddTo(live, owner);
    Object::Destroy(owner->gameObject());
    RunFrames(1);
    // Dropping dead items must not lose a live one.
    EXPECT_TRUE(live->disposed) << "what is still live ends with its owner";
}

TEST(DisposableTest, SubscriptionsTellWhetherTheyEnded) {
    Subject<int> subject;
    auto disposed = subject.Subscribe([](int) {});
    auto completed = subject.Subscribe([](int) {});
    EXPECT_FALSE(disposed->IsDisposed());
    disposed->Dispose();
    EXPECT_TRUE(disposed->IsDisposed());
    EXPECT_FALSE(completed->IsDisposed());
    // Completion ends the subscription that was still open, without a call to Dispose.
    subject.OnCompleted();
    EXPECT_TRUE(completed->IsDisposed());
    // The empty disposable counts as ended from the start.
    EXPECT_TRUE(Disposable::Empty()->IsDisposed());
}

TEST_F(AddToTest, IntoACompositeReturnsTheSubscription) {
    Subject<int> subject;
    CompositeDisposable composite;
    // The caller gets the subscription back and shares it with the composite, so it is still valid
    // after the composite is disposed.
    auto subscription = AddTo(subject.Subscribe([](int) {}), composite);
    EXPECT_EQ(composite.Count(), 1u);
    composite.Dispose();
    EXPECT_FALSE(subject.HasObservers());
    ASSERT_NE(subscription, nullptr);
}

}  // namespace
