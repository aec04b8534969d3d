/*
 * Runs a battle situation on simulated frames and checks the whole seconds its clock counts, what
 * stops that clock and when the limit-based time streams fire. The fixture makes a fresh situation
 * for a test, RunToSecond moves it to a chosen second, and FiredAt notes the elapsed second at an
 * event, so expectations are lists of seconds. The table-driven test sets a rule, subscribes and
 * then starts, an order that lets events due at second 0 be caught.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "src/battle/world/InGameSituation.h"
#include "tests/battle/situation/SituationFixture.h"

namespace Orvik::Testing {
namespace {

using Battle::GameState;
using SharedModels::BattleResult;

constexpr int kSituationClockFramesPerSecond = 60;

// A situation whose clock runs on the engine's frames (60 a second).
class SituationClockTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        situation = Platform::Core::GameObject::Create("Situation")->AddComponent<Battle::InGameSituation>();
    }
    void TearDown() override {
        // Goes before the base tear-down, since the callbacks read the situation through the
        // fixture. Tests that dispose their own subscriptions leave the handles in the list, so
        // Dispose is called on those a second time here.
        for (auto& subscription : subscriptions) subscription->Dispose();
        recorder.Clear();
        EngineFixture::TearDown();
    }
    // Runs until the clock has counted `seconds` in all, or fails.
    void RunToSecond(int seconds) {
        // The frame budget is the missing seconds plus one spare second and ten frames: from 0 to
        // 2 that is (2 - 0 + 1) * 60 + 10 = 190. A failed assertion leaves this helper alone, so
        // the calling test goes on to its expectations.
        ASSERT_TRUE(RunUntil([&] { return situation->TimeElapsed() >= seconds; },
                             (seconds - situation->TimeElapsed() + 1) * kSituationClockFramesPerSecond + 10));
    }
    // The seconds at which the stream fired.
    std::shared_ptr<std::vector<int>> FiredAt(const Platform::Reactive::Observable<Platform::Reactive::Unit>& stream) {
        // The callback shares ownership of the list, so the list outlives whichever side lets go
        // first. It reads the situation member when the event arrives, not the one present at
        // subscription.
        auto seen = std::make_shared<std::vector<int>>();
        subscriptions.push_back(stream.Subscribe([this, seen](const auto&) { seen->push_back(situation->TimeElapsed()); }));
        return seen;
    }

    Battle::InGameSituation* situation = nullptr;
    SituationRecorder recorder;
    std::vector<Platform::Reactive::DisposablePtr> subscriptions;
    TempDir records;
};

TEST_F(SituationClockTest, TheClockCountsSecondsOfFrameTimeAndASecondStartLeavesItAlone) {
    auto states = recorder.Record(situation->OnStateChange());
    auto started = recorder.Record(situation->OnGameStarted());
    RunFrames(3 * kSituationClockFramesPerSecond);
    EXPECT_EQ(situation->TimeElapsed(), 0) << "no clock before the start";

    situation->GameStart();
    EXPECT_EQ(*states, (std::vector<GameState>{GameState::Preparing, GameState::InBattle}));
    EXPECT_EQ(started->size(), 1u);
    // 121 frames put the clock just past second 2, and the 120 after the refused start bring it to
    // 4. A second clock beside the first would have added four seconds and shown 6.
    RunFrames(2 * kSituationClockFramesPerSecond + 1);
    EXPECT_EQ(situation->TimeElapsed(), 2);

    Platform::Core::LogCapture logs;
    situation->GameStart();
    EXPECT_TRUE(logs.Contains(Platform::Core::LogType::Error, "Timer already started"));
    EXPECT_EQ(started->size(), 1u);
    RunFrames(2 * kSituationClockFramesPerSecond);
    EXPECT_EQ(situation->TimeElapsed(), 4) << "one clock, not two";
}

TEST_F(SituationClockTest, GameSetStopsTheClockAndAnnouncesTheResultOnceAfterAStart) {
    auto results = recorder.Record(situation->OnGameSet());
    // This early Draw must leave no trace: the list checked further down holds KillerWin alone.
    situation->GameSet(BattleResult::Draw);
    EXPECT_TRUE(results->empty()) << "nothing to announce without a start";

    situation->GameStart();
    RunToSecond(2);
    situation->GameSet(BattleResult::KillerWin);
    situation->GameSet(BattleResult::SurvivorWin);
    RunFrames(3 * kSituationClockFramesPerSecond);
    EXPECT_EQ(*results, (std::vector<BattleResult>{BattleResult::KillerWin}));
    EXPECT_EQ(situation->TimeElapsed(), 2);
    // A late subscriber still hears the result.
    EXPECT_EQ(*recorder.Record(situation->OnGameSet()), (std::vector<BattleResult>{BattleResult::KillerWin}));

    situation->TutorialFinished();
    EXPECT_EQ(situation->CurrentState(), GameState::TutorialFinished);
}

// The host's state as a client hears it, and whether it stops the client's clock.
struct SituationReplicatedStateCase {
    GameState replicated;
    bool stops;
};

TEST_F(SituationClockTest, OnlyAStateAfterTheBattleStopsAClientsClock) {
    for (const auto& c : {SituationReplicatedStateCase{GameState::Preparing, false},
                          SituationReplicatedStateCase{GameState::InBattle, false},
                          SituationReplicatedStateCase{GameState::GameSet, true},
                          SituationReplicatedStateCase{GameState::TutorialFinished, true}}) {
        SCOPED_TRACE(static_cast<int>(c.replicated));
        // Each case needs its own object, because the former one has already been started and
        // perhaps stopped. RunToSecond reads the member, so replacing it is enough to follow the
        // new clock.
        situation = Platform::Core::GameObject::Create("Client")->AddComponent<Battle::InGameSituation>();
        situation->GameStart();
        RunToSecond(1);
        situation->ReplicateGameState(c.replicated);
        RunFrames(2 * kSituationClockFramesPerSecond);
        EXPECT_EQ(situation->TimeElapsed(), c.stops ? 1 : 3);
        EXPECT_EQ(situation->CurrentState(), GameState::InBattle) << "a client's own state follows the start only";
        // A stopped clock still lets the host's result through.
        auto results = recorder.Record(situation->OnGameSet());
        situation->GameSet(BattleResult::SurvivorWin);
        EXPECT_EQ(*results, (std::vector<BattleResult>{BattleResult::SurvivorWin}));
    }
}

// When each time event fires, in seconds of the battle, for a rule's limit and damage interval.
struct SituationTimeCase {
    const char* name;
    int limit;
    int interval;
    int runTo;
    // Compared as whole lists, so an event that is missing, late or repeated fails the row. An
    // empty list means the stream stays silent up to runTo.
    std::vector<int> halfTime, oneMinute, timeOver, timeUpDamage;
};

void PrintTo(const SituationTimeCase& c, std::ostream* os) { *os << c.name; }

class SituationTimeEventsTest : public SituationClockTest, public ::testing::WithParamInterface<SituationTimeCase> {};

TEST_P(SituationTimeEventsTest, TheRulesLimitSetsTheTimeEvents) {
    const auto& c = GetParam();
    situation->SetRule(SituationRule(*engine, records.path(), 0, c.limit, c.interval));
    auto half = FiredAt(situation->OnHalfTimeAgo());
    auto minute = FiredAt(situation->OnRemainedOneMinutes());
    auto over = FiredAt(situation->OnTimeIsOver());
    auto damage = FiredAt(situation->OnTimeUpDamage());
    situation->GameStart();
    RunToSecond(c.runTo);
    EXPECT_EQ(*half, c.halfTime);
    EXPECT_EQ(*minute, c.oneMinute);
    EXPECT_EQ(*over, c.timeOver);
    EXPECT_EQ(*damage, c.timeUpDamage);
    for (auto& subscription : subscriptions) subscription->Dispose();
}

// Half time comes at the limit halved with the fraction dropped, 125 / 2 = 62, and the one-minute
// notice at the limit less 60, 125 - 60 = 65. With a limit of 3 that is -57, already met at second
// 0. Damage starts at the limit and repeats by the interval: 125, 129, 133. In the last row the
// next damage would fall at 311, past the 302 seconds run.
INSTANTIATE_TEST_SUITE_P(
    Limits, SituationTimeEventsTest,
    ::testing::Values(SituationTimeCase{"NegativeDisablesAll", -1, 3, 5, {}, {}, {}, {}},
                      // Elapsed 0 already meets every threshold.
                      SituationTimeCase{"ZeroFiresAtOnce", 0, 3, 7, {0}, {0}, {0}, {0, 3, 6}},
                      SituationTimeCase{"OddLimit", 125, 4, 133, {62}, {65}, {125}, {125, 129, 133}},
                      SituationTimeCase{"IntervalOfOneEverySecond", 3, 1, 5, {1}, {0}, {3}, {3, 4, 5}},
                      SituationTimeCase{"FiveMinutesAndOneSecond", 301, 10, 302, {150}, {241}, {301}, {301}}),
    [](const auto& info) { return std::string(info.param.name); });

// The limit of 4 puts half time at second 2, so a subscription at 3 comes late and the event has
// to arrive without another frame. Running on past the limit to 5 must add nothing.
TEST_F(SituationClockTest, ATimeEventBuiltAfterItsThresholdFiresAtOnceAndOnce) {
    situation->SetRule(SituationRule(*engine, records.path(), 0, 4));
    situation->GameStart();
    RunToSecond(3);
    auto half = FiredAt(situation->OnHalfTimeAgo());
    EXPECT_EQ(*half, (std::vector<int>{3}));
    RunToSecond(5);
    EXPECT_EQ(*half, (std::vector<int>{3}));
    for (auto& subscription : subscriptions) subscription->Dispose();
}

TEST_F(SituationClockTest, WithoutARuleTheTimeEventsStaySilent) {
    auto over = FiredAt(situation->OnTimeIsOver());
    auto damage = FiredAt(situation->OnTimeUpDamage());
    situation->GameStart();
    RunToSecond(2);
    EXPECT_TRUE(over->empty());
    EXPECT_TRUE(damage->empty());
    for (auto& subscription : subscriptions) subscription->Dispose();
}

}  // namespace
}  // namespace Orvik::Testing
