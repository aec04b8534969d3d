/*
 * Checks the timer that adds up possession laps against a budget, running on the engine's game
 * time. Initialize activates it with a budget and a token, Start and Stop bound a lap, and a loop
 * publishes the elapsed time at fixed steps until the sum exceeds the budget or the token is
 * cancelled. The fixture subscribes to the finish before a test starts, so its two shared results
 * show whether the loop finished, completed or ended without either.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "platform/async/CancellationToken.h"
#include "platform/core/Time.h"
#include "src/battle/character/PossessionTimer.h"
#include "tests/testing/EngineFixture.h"

namespace {

using Orvik::Battle::LapTime;
using Orvik::Battle::PossessionTimer;
using Platform::Core::Time;

class PossessionTimerTest : public Orvik::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        timer = std::make_unique<PossessionTimer>();
        finished = std::make_shared<int>(0);
        completed = std::make_shared<bool>(false);
        // The callbacks hold their own shared copies of the results, so they do not depend on the
        // fixture's members.
        auto f = finished;
        auto c = completed;
        subscriptions.push_back(timer->OnFinished().Subscribe([f](auto) { ++*f; }, [](std::exception_ptr) {},
                                                              [c] { *c = true; }));
    }
    void TearDown() override {
        subscriptions.clear();
        timer.reset();
        EngineFixture::TearDown();
    }
    // A lap of about `seconds` of game time.
    void Lap(float seconds) {
        timer->Start();
        const float until = Time::time() + seconds;
        // Reaching the goal to within 0.0001 s is enough, so rounding in the summed frame times
        // does not add another frame to the lap.
        RunUntil([until] { return Time::time() >= until - 1e-4f; }, 100'000);
        timer->Stop();
    }

    Platform::Async::CancellationTokenSource owner;
    std::unique_ptr<PossessionTimer> timer;
    std::shared_ptr<int> finished;
    std::shared_ptr<bool> completed;
    std::vector<Platform::Reactive::DisposablePtr> subscriptions;
};

TEST_F(PossessionTimerTest, LapsAreSummedAndTheLoopFinishesOnlyPastTheBudget) {
    timer->Initialize(100.0f, owner.Token());
    EXPECT_TRUE(timer->IsActivated);
    Lap(4.0f);
    // Half a second passes between laps and must not count: the sum below is 4 + 5 + 6 = 15 s.
    RunFrames(30);
    Lap(5.0f);
    Lap(6.0f);
    ASSERT_EQ(timer->LapTimes().size(), 3u);
    RunFrames(2);
    EXPECT_NEAR(timer->ElapsedPossessionTime(), 15.0f, 0.05f);
    // The ratio is the share of the budget that is left: 1 - 15 / 100 = 0.85.
    EXPECT_NEAR(timer->CurrentRatio(), 0.85f, 0.001f);

    // A budget exactly used up still leaves the rest time: only more than the budget finishes.
    timer->MaxPossessionTime = timer->ElapsedPossessionTime();
    RunFrames(10);
    EXPECT_EQ(*finished, 0);
    EXPECT_TRUE(timer->IsRestTime());
    EXPECT_FLOAT_EQ(timer->CurrentRatio(), 0.0f);

    // A new lap adds to a sum that already equals the budget, so its first counted step goes past
    // it.
    timer->Start();
    std::vector<float> published;
    subscriptions.push_back(timer->OnElapsedPossessionTimeChanged().Subscribe([&](float v) { published.push_back(v); }));
    // Two frames hold at least one fixed step.
    RunFrames(2);
    EXPECT_EQ(*finished, 1);
    EXPECT_TRUE(*completed);
    EXPECT_FALSE(timer->IsRestTime());
    EXPECT_GT(published.back(), timer->MaxPossessionTime);
    // The loop is over: nothing more is published.
    const auto count = published.size();
    RunFrames(10);
    EXPECT_EQ(published.size(), count);
    EXPECT_EQ(*finished, 1);
}

TEST_F(PossessionTimerTest, AnOpenLapCountsEachFixedStepAndClosingItKeepsTheLap) {
    // An infinite budget keeps the loop from finishing while its steps are counted.
    timer->Initialize(std::numeric_limits<float>::infinity(), owner.Token());
    std::vector<float> published;
    subscriptions.push_back(timer->OnElapsedPossessionTimeChanged().Subscribe([&](float v) { published.push_back(v); }));
    timer->Stop();  // no lap open: nothing
    EXPECT_TRUE(timer->LapTimes().empty());
    const float start = Time::time();
    timer->Start();
    // Sixty frames are one second, or about 50 steps of 0.02 s. The lower bound of 46 leaves room
    // for where the steps fall.
    RunFrames(60);
    // One value a fixed step: a second of 0.02 s steps after the current one.
    EXPECT_GE(published.size(), 46u);
    // The last value can lag behind the current time by up to one fixed step.
    EXPECT_NEAR(published.back(), Time::time() - start, 0.021f);
    timer->Stop();
    ASSERT_EQ(timer->LapTimes().size(), 1u);
    // Start and Stop take the game time of their call, and no frame runs between Stop and this
    // check, so the ends match exactly.
    EXPECT_EQ(timer->LapTimes()[0], (LapTime{start, Time::time()}));
    RunFrames(5);
    EXPECT_FLOAT_EQ(timer->ElapsedPossessionTime(), timer->LapTimes()[0].EndAt - timer->LapTimes()[0].StartAt);
}

// Any finite time divided by an infinite budget is 0, so the ratio stays at 1 - 0 = 1 with laps
// closed or open.
TEST_F(PossessionTimerTest, AnUnlimitedBudgetNeverFinishesAndKeepsItsRatio) {
    timer->Initialize(std::numeric_limits<float>::infinity(), owner.Token());
    Lap(30.0f);
    timer->Start();
    RunFrames(120);
    EXPECT_EQ(*finished, 0);
    EXPECT_FLOAT_EQ(timer->CurrentRatio(), 1.0f);
    EXPECT_TRUE(timer->IsRestTime());
}

TEST_F(PossessionTimerTest, TheLoopEndsSilentlyWithItsOwner) {
    timer->Initialize(1.0f, owner.Token());
    owner.Cancel();
    timer->Start();
    // Two seconds would exceed the budget of 1 s, but a cancelled loop neither finishes, nor
    // completes, nor counts.
    RunFrames(120);
    EXPECT_EQ(*finished, 0);
    EXPECT_FALSE(*completed);
    EXPECT_FLOAT_EQ(timer->ElapsedPossessionTime(), 0.0f);
}

// Without Initialize, Start alone does not make time count.
TEST_F(PossessionTimerTest, AnInactiveTimerCountsNothing) {
    EXPECT_FALSE(timer->IsActivated);
    timer->Start();
    RunFrames(120);
    EXPECT_FLOAT_EQ(timer->ElapsedPossessionTime(), 0.0f);
    EXPECT_EQ(*finished, 0);
}

}  // namespace
