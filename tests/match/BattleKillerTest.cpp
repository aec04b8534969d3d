#include <gtest/gtest.h>

#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/character/NetworkCharacter.h"
#include "tests/match/BattleScriptFixture.h"

namespace Orvik::Testing {
namespace {

using Battle::CharacterStateType;
using Battle::NetworkCharacter;
using Platform::Math::Vector3;

class BattleKillerTest : public BattleScriptFixture {
protected:
    // Back in its own body, the killer stands again before its next power.
    void BattleKillerStandUp() {
        RunFrames(2);
        killer->CharacterBehaviour()->SetState(CharacterStateType::Default);
        RunFrames(2);
    }
    NetworkCharacter* BattleKillerBecomeImmortal() {
        killer->CharacterBehaviour()->AddImmortalPower(1'000'000);
        killer->onRequestImmortalTransform.OnNext({});
        RunUntil([&] { return Steered() && Steered() != killer; }, 1800);
        auto* immortal = Steered();
        return immortal && immortal->CharacterBehaviour()->IsImmortalKiller() ? immortal : nullptr;
    }
};

// The killer's powers one after another in one battle, each leaving the next one free to run,
// and the game set reporting what they counted.
TEST_F(BattleKillerTest, TheKillersPowersRunOneAfterAnotherInOneBattle) {
    const double period = GameSetting::Possession().TotalPossessionPeriod();
    auto* first = SpawnBattleMob({3, 0, 0});
    auto* second = SpawnBattleMob({-3, 0, 2});
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    first->CharacterBehaviour()->DespawnOnReleasePossession = false;
    second->CharacterBehaviour()->DespawnOnReleasePossession = true;

    // A survivor asking for a release moves nobody.
    {
        SCOPED_TRACE("a survivor's release request");
        const auto at = PositionOf(survivor);
        survivor->onReleasePossession.OnNext({});
        RunFrames(2);
        EXPECT_LT((PositionOf(survivor) - at).magnitude(), 0.05f);
        EXPECT_EQ(StateOf(survivor), CharacterStateType::Default);
        EXPECT_TRUE(Steers(killer));
    }

    // Possession: the mob is steered only after the total period.
    {
        SCOPED_TRACE("possession of a mob");
        killer->onRequestPossession.OnNext(first->CharacterBehaviour());
        RunFrames(static_cast<int>((period - 0.3) * 60.0));
        EXPECT_EQ(StateOf(killer), CharacterStateType::StartPossession);
        EXPECT_FALSE(Steers(first));
        ASSERT_TRUE(RunUntilSteered(first, 0.6));
        EXPECT_EQ(StateOf(killer), CharacterStateType::Possessing);
    }

    // From mob to mob: the first goes back to its brain.
    {
        SCOPED_TRACE("moving to the next mob");
        second->CharacterBehaviour()->Teleport(PositionOf(first) + Vector3(2, 0, 0));
        RunFrames(2);
        first->onRequestPossession.OnNext(second->CharacterBehaviour());
        ASSERT_TRUE(RunUntilSteered(second, period + 1.0));
        EXPECT_TRUE(first->IsBot.Get());
        EXPECT_FALSE(first->CharacterBehaviour()->IsPossessed());
    }

    // Release: back one unit above the mob, which leaves every peer once its time is out.
    {
        SCOPED_TRACE("release");
        second->CharacterBehaviour()->Teleport(PositionOf(killer) + Vector3(6, 0, 4));
        RunFrames(2);
        const auto releasedAt = PositionOf(second);
        const auto id = second->Object()->Id();
        second->onReleasePossession.OnNext({});
        EXPECT_TRUE(Steers(killer));
        EXPECT_LT((PositionOf(killer) - (releasedAt + Vector3(0, 1, 0))).magnitude(), 0.01f);
        RunFrames(150);
        EXPECT_NE(peers[0].network->Runner()->FindObject(id), nullptr) << "not before 3 s";
        EXPECT_TRUE(GoneEverywhere(id, 120));
        BattleKillerStandUp();
    }

    // The immortal killer keeps its HP from one release to the next; 0 kept means full.
    {
        SCOPED_TRACE("immortal killer");
        auto* immortal = BattleKillerBecomeImmortal();
        ASSERT_NE(immortal, nullptr);
        const auto maxHp = immortal->CharacterBehaviour()->MaxHp();
        EXPECT_EQ(immortal->CharacterBehaviour()->ActualHp(), maxHp);
        struct Step {
            int releasedAt;
            int nextStartsAt;  // -1: full
        };
        for (const Step& step : {Step{40, 40}, Step{0, -1}}) {
            SCOPED_TRACE(step.releasedAt);
            immortal->CharacterBehaviour()->SetActualHp(step.releasedAt);
            RunFrames(2);
            const auto id = immortal->Object()->Id();
            immortal->onRequestReleaseImmortalTransform.OnNext({});
            EXPECT_TRUE(Steers(killer));
            EXPECT_TRUE(GoneEverywhere(id, 300));
            BattleKillerStandUp();
            immortal = BattleKillerBecomeImmortal();
            ASSERT_NE(immortal, nullptr);
            EXPECT_EQ(immortal->CharacterBehaviour()->ActualHp(), step.nextStartsAt < 0 ? maxHp : step.nextStartsAt);
        }
        immortal->onRequestReleaseImmortalTransform.OnNext({});
        EXPECT_TRUE(Steers(killer));
        BattleKillerStandUp();
    }

    // The mimic: a survivor's copy the killer steers, ended at 0 HP.
    {
        SCOPED_TRACE("mimic");
        killer->CharacterBehaviour()->ReplicateMimicTarget(survivor->CharacterBehaviour()->CharacterWithSkin);
        killer->onRequestMimicTransform.OnNext({});
        ASSERT_TRUE(RunUntil([&] { return Steered() && Steered() != killer; }, 1800));
        auto* mimic = Steered();
        ASSERT_TRUE(mimic->CharacterBehaviour()->IsMimicSurvivor());
        EXPECT_EQ(mimic->CharacterBehaviour()->CharacterWithSkin, survivor->CharacterBehaviour()->CharacterWithSkin);
        const auto id = mimic->Object()->Id();
        mimic->CharacterBehaviour()->SetActualHp(0);
        RunFrames(2);
        EXPECT_TRUE(Steers(killer));
        EXPECT_TRUE(GoneEverywhere(id, 300));
    }

    // The killer's record counts one transition, however many immortal killers it made.
    auto scores = GameSetScores(SharedModels::BattleResult::KillerWin);
    ASSERT_EQ(scores.count(peers[0].Id()), 1u);
    EXPECT_EQ(scores[peers[0].Id()]["ImmortalKillerTransitionCount"], 1);
    const auto unexpected = BattleProblems();
    EXPECT_TRUE(unexpected.empty()) << unexpected.front();
}

}  // namespace
}  // namespace Orvik::Testing
