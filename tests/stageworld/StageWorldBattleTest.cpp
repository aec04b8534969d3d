#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/core/Debug.h"
#include "src/masterdata/MobMasterDataRepository.h"
#include "src/settings/GameSetting.h"
#include "src/battle/world/GameEnvironment.h"
#include "src/battle/world/Territory.h"
#include "tests/stageworld/StageWorldFixture.h"

namespace Orvik::Testing {
namespace {

using Battle::CharacterStateType;
using Battle::GameState;
using SharedModels::BattleResult;

class StageWorldBattleTest : public StageWorldFixture {
protected:
    Battle::CharacterBehaviour* Host(std::size_t survivor) const { return survivors[survivor]->CharacterBehaviour(); }
};

// A downed survivor bleeds out after the setting's 60 s; restored before that, its timer starts
// anew when it goes down again.
TEST_F(StageWorldBattleTest, ADownedSurvivorDiesAfterSixtySecondsUnlessRestored) {
    // The dead survivor leaves the battle and its objects go: followed by its state stream only.
    auto* survivor = Host(0);
    std::optional<double> diedAt;
    subscriptions.Add(survivor->StateMachine()->OnStateChanged().Subscribe([&](CharacterStateType state) {
        if (state == CharacterStateType::Dead && !diedAt) diedAt = Now();
    }));
    auto downed = [&] { return survivor->StateMachine()->CurrentStateType() == CharacterStateType::Dying; };
    survivor->SetActualHp(0);
    ASSERT_TRUE(RunUntil(downed, 60));
    RunFrames(30 * 60);
    // Restored as a completed heal of the down does it: hit points back, standing again.
    survivor->SetActualHp(GameSetting::DyingCharacterRecoveryHp());
    survivor->SetState(CharacterStateType::Default);
    RunFrames(35 * 60);
    ASSERT_FALSE(diedAt.has_value()) << "the first timer ran on after the restore";

    survivor->SetActualHp(0);
    ASSERT_TRUE(RunUntil(downed, 60));
    const double downAt = Now();
    std::vector<Platform::Core::Ref<Battle::NetworkCharacter>> copies;
    for (const auto& peer : peers) copies.emplace_back(CopyOn<Battle::NetworkCharacter>(peer, survivors[0]));
    RunFrames(59 * 60);
    EXPECT_FALSE(diedAt.has_value());
    ASSERT_TRUE(RunUntil([&] { return diedAt.has_value(); }, 2 * 60));
    EXPECT_NEAR(*diedAt - downAt, 60.0, 0.5);
    // Every other peer sees it dead, unless its copy is gone already.
    for (std::size_t p = 1; p < peers.size(); ++p) {
        SCOPED_TRACE(peers[p].Id());
        EXPECT_TRUE(RunUntil([&] { return !copies[p] || StateOf(copies[p].get()) == CharacterStateType::Dead; }, 120));
    }
    EXPECT_NE(StateOf(survivors[1]), CharacterStateType::Dead);
}

// Survivor n starts at point n of the stage's one survivor group, the killer at its point.
TEST_F(StageWorldBattleTest, EachSurvivorStartsAtItsPointOfTheGroup) {
    const auto& layout = StageWorldStage::CurrentLayout();
    for (std::size_t i = 0; i < survivors.size(); ++i) {
        const auto at = survivors[i]->CharacterBehaviour()->transform()->position();
        EXPECT_LT((at - layout.survivorPoints[i]).magnitude(), 0.2f) << "survivor " << i;
    }
    EXPECT_LT((killer->CharacterBehaviour()->transform()->position() - layout.killerPoint).magnitude(), 0.2f);
}

// A client runs its own clock from the host's start, and its own state stays InBattle.
TEST_F(StageWorldBattleTest, AClientRunsItsOwnClockInBattle) {
    ASSERT_TRUE(RunBattleSeconds(5));
    auto copies = Situations();
    for (std::size_t p = 1; p < copies.size(); ++p) {
        SCOPED_TRACE(peers[p].Id());
        ASSERT_NE(copies[p], nullptr);
        EXPECT_EQ(copies[p]->CurrentState(), GameState::InBattle);
        EXPECT_GE(copies[p]->TimeElapsed(), 4);
        EXPECT_LE(copies[p]->TimeElapsed(), 6);
    }
}

// The time events of a 301 s limit: half time by whole seconds, one minute before, the end. Game
// time runs 48 times as fast as the 60 frames a second: 0.8 s a frame, under the battle clock's
// one-second beat, so it still counts every second.
TEST_F(StageWorldBattleTest, TheTimeEventsOfA301SecondLimit) {
    auto* situation = HostSituation();
    situation->SetRule(Rule(3, 301));
    std::vector<int> half, oneMinute, over;
    subscriptions.Add(situation->OnHalfTimeAgo().Subscribe([&](auto) { half.push_back(situation->TimeElapsed()); }));
    subscriptions.Add(situation->OnRemainedOneMinutes().Subscribe([&](auto) { oneMinute.push_back(situation->TimeElapsed()); }));
    subscriptions.Add(situation->OnTimeIsOver().Subscribe([&](auto) { over.push_back(situation->TimeElapsed()); }));
    ASSERT_TRUE(RunBattleSeconds(302, 1.0 / 60, 48));
    EXPECT_EQ(half, std::vector<int>{150});
    EXPECT_EQ(oneMinute, std::vector<int>{241});
    EXPECT_EQ(over, std::vector<int>{301});
}

// One outcome: survivors put out of play (down) or escaped, with the treasure or without.
struct StageWorldOutcome {
    const char* name;
    int survivors;
    int down;
    int escaped;
    bool treasure;
    BattleResult expected;
};

void PrintTo(const StageWorldOutcome& row, std::ostream* out) { *out << row.name; }

class StageWorldOutcomeTest : public StageWorldBattleTest, public ::testing::WithParamInterface<StageWorldOutcome> {
protected:
    int Survivors() const override { return GetParam().survivors; }
};

// The outcome is taken on the host once no survivor is in play and carried to every client, whose
// own state stays InBattle.
TEST_P(StageWorldOutcomeTest, TheOutcomeReachesEveryPeer) {
    const auto& row = GetParam();
    ASSERT_EQ(survivors.size(), static_cast<std::size_t>(row.survivors));
    ASSERT_TRUE(RunBattleSeconds(3));
    auto copies = Situations();
    std::vector<std::shared_ptr<std::optional<BattleResult>>> results;
    for (auto* copy : copies) {
        ASSERT_NE(copy, nullptr);
        auto seen = std::make_shared<std::optional<BattleResult>>();
        subscriptions.Add(copy->OnGameSet().Subscribe([seen](BattleResult result) { *seen = result; }));
        results.push_back(seen);
    }
    std::size_t next = 0;
    for (int i = 0; i < row.escaped; ++i, ++next) {
        if (row.treasure) Host(next)->SetTreasure(true);
        Host(next)->SetState(CharacterStateType::Escaped);
    }
    for (int i = 0; i < row.down; ++i, ++next) Host(next)->SetActualHp(0);

    ASSERT_TRUE(RunUntil([&] { return HostSituation()->CurrentState() == GameState::GameSet; }, 600));
    EXPECT_EQ(HostSituation()->BattleResult(), row.expected);
    for (std::size_t p = 0; p < copies.size(); ++p) {
        SCOPED_TRACE(peers[p].Id());
        EXPECT_TRUE(RunUntil([&] { return results[p]->has_value(); }, 600));
        EXPECT_EQ(results[p]->value_or(BattleResult::None), row.expected);
        if (p > 0) {
            EXPECT_EQ(copies[p]->CurrentState(), GameState::InBattle);
            // Its clock ran from the host's start message on, a little behind the host's.
            EXPECT_GE(copies[p]->TimeElapsed(), 2);
            EXPECT_LE(copies[p]->TimeElapsed(), HostSituation()->TimeElapsed());
        }
    }
    // The replicated game set stops every client's clock.
    RunFrames(60);
    std::vector<int> stoppedAt;
    for (auto* copy : copies) stoppedAt.push_back(copy->TimeElapsed());
    RunFrames(3 * 60);
    for (std::size_t p = 1; p < copies.size(); ++p) EXPECT_EQ(copies[p]->TimeElapsed(), stoppedAt[p]) << peers[p].Id();
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, StageWorldOutcomeTest,
    ::testing::Values(StageWorldOutcome{"TwoDown", 2, 2, 0, false, BattleResult::KillerPerfectWin},
                      StageWorldOutcome{"TwoEscapedWithTheTreasure", 2, 0, 2, true, BattleResult::SurvivorPerfectWin},
                      StageWorldOutcome{"TwoEscapedWithout", 2, 0, 2, false, BattleResult::Draw},
                      StageWorldOutcome{"OneEscapedOneDown", 2, 1, 1, false, BattleResult::Draw},
                      StageWorldOutcome{"FourDown", 4, 4, 0, false, BattleResult::KillerPerfectWin},
                      StageWorldOutcome{"ThreeDownOneEscaped", 4, 3, 1, false, BattleResult::KillerWin},
                      StageWorldOutcome{"ThreeEscapedOneDown", 4, 1, 3, true, BattleResult::SurvivorWin},
                      StageWorldOutcome{"FourEscapedWithTheTreasure", 4, 0, 4, true, BattleResult::SurvivorPerfectWin},
                      StageWorldOutcome{"TwoEscapedTwoDown", 4, 2, 2, true, BattleResult::Draw}),
    [](const ::testing::TestParamInfo<StageWorldOutcome>& info) { return std::string(info.param.name); });

// The territory, found on the host, keeps its five mobs: a mob that goes down is replaced 30 s on.
class StageWorldTerritoryTest : public StageWorldBattleTest {
protected:
    StageWorldStage::Layout StageLayout() override {
        auto layout = StageWorldBattleTest::StageLayout();
        MasterData::MobMasterDataRepository repository;
        layout.territoryMob = Await(repository.Get("c2d1f19e-0489-48fe-8d40-17aa8f97dde6"));
        return layout;
    }
};

TEST_F(StageWorldTerritoryTest, TheTerritoryKeepsFiveMobs) {
    EXPECT_NE(std::find(logs.begin(), logs.end(), "Territory found Territory"), logs.end());
    auto territories = Battle::GameEnvironment::Instance()->Territories();
    ASSERT_EQ(territories.size(), 1u);
    auto* territory = territories.front();
    ASSERT_TRUE(RunUntil([&] { return territory->ActiveMobs().size() == 5u; }, 1200));
    RunFrames(120);
    EXPECT_EQ(territory->ActiveMobs().size(), 5u);

    // A mob put down leaves the count at once and is replaced 30 s later.
    territory->ActiveMobs().front()->SetActualHp(0);
    ASSERT_TRUE(RunUntil([&] { return territory->ActiveMobs().size() == 4u; }, 120));
    const double downAt = Now();
    ASSERT_TRUE(RunUntil([&] { return territory->ActiveMobs().size() == 5u; }, 35 * 60));
    EXPECT_NEAR(Now() - downAt, 30.0, 1.0);
}

}  // namespace
}  // namespace Orvik::Testing
