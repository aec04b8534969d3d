#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/character/NetworkCharacter.h"
#include "tests/match/PossessionFixture.h"

namespace Orvik::Testing {
namespace {

using Battle::CharacterStateType;
using Battle::NetworkCharacter;
using Platform::Math::Vector3;

class PossessionTest : public PossessionFixture {};

// The killer's player lets go of its body at once, steers the mob only after the total period, and
// comes back one unit above the mob, not where it left its body.
TEST_F(PossessionTest, TheKillerTakesOverAMobAfterTheTotalPeriodAndReturnsAboveIt) {
    struct Case {
        const char* name;
        bool despawnOnRelease;
        CharacterStateType mobAfterRelease;  // the release state passes on at once without a body animation
    };
    for (const Case& c : {Case{"stays a bot", false, CharacterStateType::Default},
                          Case{"despawns", true, CharacterStateType::Despawn}}) {
        SCOPED_TRACE(c.name);
        auto* mob = SpawnMob({3, 0, 0});
        ASSERT_NE(mob, nullptr);
        mob->CharacterBehaviour()->DespawnOnReleasePossession = c.despawnOnRelease;
        const double period = GameSetting::Possession().TotalPossessionPeriod();
        ASSERT_GT(period, 0.5);

        killer->onRequestPossession.OnNext(mob->CharacterBehaviour());
        RunFrames(1);
        EXPECT_EQ(StateOf(killer), CharacterStateType::StartPossession);
        EXPECT_EQ(killerPlayer->AttachedObject.Get(), nullptr);
        EXPECT_FALSE(mob->IsBot.Get());
        EXPECT_EQ(killer->CharacterBehaviour()->PossessionTarget(), mob->CharacterBehaviour());
        RunFrames(static_cast<int>((period - 0.3) * 60.0));
        EXPECT_EQ(StateOf(killer), CharacterStateType::StartPossession);
        EXPECT_FALSE(Steers(mob));
        ASSERT_TRUE(RunUntilSteered(mob, 0.6));
        EXPECT_EQ(StateOf(killer), CharacterStateType::Possessing);
        EXPECT_TRUE(killer->IsBot.Get());
        EXPECT_TRUE(mob->CharacterBehaviour()->IsPossessed());

        // The mob walks away from the killer's body before the release.
        mob->CharacterBehaviour()->Teleport(PositionOf(killer) + Vector3(6, 0, 4));
        const auto releasedAt = PositionOf(mob);
        const auto id = mob->Object()->Id();
        mob->onReleasePossession.OnNext({});
        EXPECT_TRUE(Steers(killer));
        EXPECT_EQ(StateOf(killer), CharacterStateType::ReleasePossession);
        EXPECT_EQ(StateOf(mob), c.mobAfterRelease);
        EXPECT_LT((PositionOf(killer) - (releasedAt + Vector3(0, 1, 0))).magnitude(), 0.01f);
        EXPECT_EQ(killer->CharacterBehaviour()->PossessionTarget(), nullptr);
        if (c.despawnOnRelease) {
            RunFrames(150);
            EXPECT_NE(peers[0].network->Runner()->FindObject(id), nullptr) << "not before 3 s";
            EXPECT_TRUE(GoneEverywhere(id, 120));
        } else {
            EXPECT_FALSE(mob->CharacterBehaviour()->IsPossessed());
            EXPECT_TRUE(mob->IsBot.Get());
            RunFrames(240);
            EXPECT_NE(peers[0].network->Runner()->FindObject(id), nullptr);
        }
        killer->CharacterBehaviour()->SetState(CharacterStateType::Default);
        RunFrames(2);
    }
}

// Moving on from one possessed mob to another hands the first back to its brain.
TEST_F(PossessionTest, TheKillerMovesFromOneMobToTheNext) {
    auto* first = SpawnMob({3, 0, 0});
    auto* second = SpawnMob({-3, 0, 0});
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    first->CharacterBehaviour()->DespawnOnReleasePossession = false;
    Possess(killer, first);
    Possess(first, second);
    EXPECT_TRUE(first->IsBot.Get());
    EXPECT_FALSE(first->CharacterBehaviour()->IsPossessed());
    EXPECT_TRUE(second->CharacterBehaviour()->IsPossessed());
    EXPECT_EQ(StateOf(killer), CharacterStateType::Possessing);
}

// A target brought down during the wait is taken over and given up at once.
TEST_F(PossessionTest, ATargetDownedDuringTheWaitIsReleasedAtOnce) {
    auto* mob = SpawnMob({3, 0, 0});
    ASSERT_NE(mob, nullptr);
    mob->CharacterBehaviour()->DespawnOnReleasePossession = false;
    killer->onRequestPossession.OnNext(mob->CharacterBehaviour());
    RunFrames(10);
    mob->CharacterBehaviour()->SetActualHp(0);
    RunFrames(static_cast<int>(GameSetting::Possession().TotalPossessionPeriod() * 60.0) + 5);
    EXPECT_TRUE(Steers(killer));
    EXPECT_EQ(StateOf(killer), CharacterStateType::ReleasePossession);
    EXPECT_FALSE(mob->CharacterBehaviour()->IsPossessed());
}

// A target that leaves the battle during the wait gives the player its own body back.
TEST_F(PossessionTest, ATargetGoneDuringTheWaitGivesTheKillerItsBodyBack) {
    auto* mob = SpawnMob({3, 0, 0});
    ASSERT_NE(mob, nullptr);
    killer->onRequestPossession.OnNext(mob->CharacterBehaviour());
    RunFrames(10);
    logic->RemoveCharacter(mob);
    RunFrames(static_cast<int>(GameSetting::Possession().TotalPossessionPeriod() * 60.0) + 5);
    EXPECT_TRUE(Steers(killer));
    EXPECT_EQ(killer->CharacterBehaviour()->PossessionTarget(), nullptr);
    EXPECT_FALSE(killer->IsBot.Get());
}

// Whatever a peer asks, only the killer's player takes over a standing mob in front of it.
TEST_F(PossessionTest, APossessionRequestOutsideTheRulesChangesNothing) {
    auto* near = SpawnMob({3, 0, 0});
    auto* far = SpawnMob({40, 0, 0});
    ASSERT_NE(near, nullptr);
    ASSERT_NE(far, nullptr);
    struct Case {
        const char* name;
        NetworkCharacter* from;
        NetworkCharacter* target;
        bool downTarget;
    };
    const std::vector<Case> cases = {
        {"a survivor asks", survivor, near, false},
        {"a mob nobody possesses asks", far, near, false},
        {"the target is a survivor", killer, survivor, false},
        {"the target is beyond the detection range", killer, far, false},
        {"the target is down", killer, near, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.downTarget) {
            c.target->CharacterBehaviour()->SetActualHp(0);
            RunFrames(2);
        }
        c.from->onRequestPossession.OnNext(c.target->CharacterBehaviour());
        RunFrames(2);
        EXPECT_TRUE(Steers(killer));
        EXPECT_EQ(StateOf(killer), CharacterStateType::Default);
        EXPECT_FALSE(c.target->CharacterBehaviour()->IsPossessed());
    }
}

// Only a possessed mob's own player releases it; anyone else's release request does nothing.
TEST_F(PossessionTest, AReleaseRequestOfACharacterNoPlayerSteersChangesNothing) {
    auto* mob = SpawnMob({3, 0, 0});
    ASSERT_NE(mob, nullptr);
    const auto killerAt = PositionOf(killer);
    const auto survivorAt = PositionOf(survivor);
    survivor->onReleasePossession.OnNext({});
    survivor->onRequestReleaseMimicTransform.OnNext({});
    killer->onReleasePossession.OnNext({});
    mob->onReleasePossession.OnNext({});
    RunFrames(2);
    EXPECT_LT((PositionOf(survivor) - survivorAt).magnitude(), 0.05f);
    EXPECT_LT((PositionOf(killer) - killerAt).magnitude(), 0.05f);
    EXPECT_EQ(StateOf(survivor), CharacterStateType::Default);
    EXPECT_EQ(StateOf(killer), CharacterStateType::Default);
    EXPECT_TRUE(Steers(killer));
    EXPECT_TRUE(mob->IsBot.Get());
}

// A mob that despawns on release stays possessed until it goes: bringing it down again only
// restarts its dying, with no second release and no second power for the killer.
TEST_F(PossessionTest, AReleasedMobDownedAgainOnlyDiesAgain) {
    auto* mob = SpawnMob({3, 0, 0});
    ASSERT_NE(mob, nullptr);
    mob->CharacterBehaviour()->DespawnOnReleasePossession = true;
    Possess(killer, mob);
    const float powerBefore = killer->CharacterBehaviour()->ImmortalPower();
    mob->CharacterBehaviour()->SetActualHp(0);
    RunFrames(2);
    EXPECT_TRUE(Steers(killer));
    EXPECT_EQ(StateOf(mob), CharacterStateType::Dying);
    const float powerAfterFirst = killer->CharacterBehaviour()->ImmortalPower();
    EXPECT_GT(powerAfterFirst, powerBefore);
    killer->CharacterBehaviour()->SetState(CharacterStateType::Default);
    RunFrames(2);
    const auto killerAt = PositionOf(killer);

    logic->ExitMob(mob);
    RunFrames(2);
    EXPECT_EQ(StateOf(mob), CharacterStateType::Dying);
    EXPECT_EQ(StateOf(killer), CharacterStateType::Default);
    EXPECT_TRUE(Steers(killer));
    EXPECT_LT((PositionOf(killer) - killerAt).magnitude(), 0.05f);
    EXPECT_EQ(killer->CharacterBehaviour()->ImmortalPower(), powerAfterFirst);
}

}  // namespace
}  // namespace Orvik::Testing
