/*
 * Checks how a character's two hit point values, the actual one set by the host and the ghost one
 * shown as a prediction, move under damage, recovery and replication. Most tests set up a fresh
 * character, apply one or more calls and compare both values, and several do so over a table of
 * cases. Others look at what is published, how the current state gates a change, and how scales
 * are clamped. The expected numbers rest on the fixture's setting unless a test installs its own.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/battle/character/CharacterBehaviour.h"
#include "tests/battle/character/CharacterBehaviourFixture.h"

namespace Orvik::Testing {
namespace {

class CharacterBehaviourHitPointsTest : public CharacterBehaviourFixture {};

TEST_F(CharacterBehaviourHitPointsTest, GhostAndActualDamageRoundInTheirOwnOrder) {
    struct Case {
        const char* what;
        float takingScale;  // 0: no multiplier
        float possessedRatio;
        bool possessed;
        int value;
        int ghostLoss, actualLoss;
    };
    // In the second row the ratio of 0.5 plays no part, so both orders give floor(1.5 * 3) = 4. In
    // the last, floor(1.25 * 3) = floor(3.75) = 3.
    const Case cases[] = {
        // floor(1.5 * 3) = 4, floor(0.5 * 4) = 2 shown; floor(0.5 * 3) = 1, floor(1.5 * 1) = 1 applied.
        {"possessed, scaled", 1.5f, 0.5f, true, 3, 2, 1},
        {"not possessed: the ratio is left out", 1.5f, 0.5f, false, 3, 4, 4},
        {"no correction", 0, 1, false, 7, 7, 7},
        {"a scale that rounds down", 1.25f, 1, false, 3, 3, 3},
    };
    for (const auto& c : cases) {
        // Two characters per case, because each kind of damage is measured as the distance from an
        // untouched 100.
        auto* ghost = Make(InGameCharacterRole::Survivor, "Ghost");
        auto* actual = Make(InGameCharacterRole::Survivor, "Actual");
        for (auto* character : {ghost, actual}) {
            // A scale of 0 in the table means that no multiplier is added. Adding a multiplier of
            // 0 is something else: it cancels the damage, as a later test shows.
            if (c.takingScale > 0) character->TakingDamageCorrection().AddMultiplier(1, c.takingScale);
            character->PossessedDamageRatio = c.possessedRatio;
            character->SetPossessed(c.possessed);
        }
        ghost->TakeGhostDamage(c.value);
        EXPECT_EQ(100 - ghost->GhostHp(), c.ghostLoss) << c.what;
        EXPECT_EQ(ghost->ActualHp(), 100) << c.what << ": a prediction leaves the host's value";
        EXPECT_EQ(actual->TakeActualDamage(c.value), c.actualLoss) << c.what;
        EXPECT_EQ(100 - actual->ActualHp(), c.actualLoss) << c.what;
        // Actual damage takes the shown value down with it, while ghost damage above left the
        // actual value at 100.
        EXPECT_EQ(actual->GhostHp(), actual->ActualHp()) << c.what;
    }
}

TEST_F(CharacterBehaviourHitPointsTest, ActualDamageIsBoundedAndAlwaysPublished) {
    auto* survivor = Make(InGameCharacterRole::Survivor, "Survivor", 10);
    auto taken = Record(survivor->OnDamageTaken());
    auto lost = Record(survivor->OnLostActualHp());
    EXPECT_EQ(survivor->TakeActualDamage(4), 4);
    // 10 - 4 leaves 6, so a hit of 25 reports 6 and the value stops at 0 instead of going
    // negative.
    EXPECT_EQ(survivor->TakeActualDamage(25), 6) << "only what is left";
    EXPECT_EQ(survivor->TakeActualDamage(3), 0) << "at 0";
    EXPECT_EQ(*taken, (std::vector<std::int32_t>{4, 6, 0}));
    // The hit at 0 is published as damage taken with the value 0, but not as a loss of hit points.
    EXPECT_EQ(*lost, (std::vector<std::int32_t>{4, 6}));
    survivor->TakeTimeUpDamage(1);
    EXPECT_EQ(taken->back(), 0);
}

TEST_F(CharacterBehaviourHitPointsTest, StatesDecideWhetherDamageAndRecoveryApply) {
    struct Case {
        CharacterStateType state;
        int damageApplied;       // of 10
        bool interruptedToDefault;
        int afterRecoverOf5;     // starting from 80
    };
    // Despawn refuses damage yet accepts recovery, while Dead, Dying and Escaped refuse both.
    // SelfHealing and ApproachTerminal are broken off by a hit; Stun takes the same 10 and goes
    // on.
    const Case cases[] = {
        {CharacterStateType::Default, 10, false, 85},
        {CharacterStateType::Dead, 0, false, 80},
        {CharacterStateType::Dying, 0, false, 80},
        {CharacterStateType::Escaped, 0, false, 80},
        {CharacterStateType::Despawn, 0, false, 85},
        {CharacterStateType::SelfHealing, 10, true, 85},
        {CharacterStateType::ApproachTerminal, 10, true, 85},
        {CharacterStateType::Stun, 10, false, 85},
    };
    for (const auto& c : cases) {
        std::string what(Battle::CharacterStateTypeName(c.state));
        auto* survivor = Make(InGameCharacterRole::Survivor);
        survivor->SetState(c.state);
        EXPECT_EQ(survivor->TakeActualDamage(10), c.damageApplied) << what;
        EXPECT_EQ(survivor->StateMachine()->CurrentStateType(),
                  c.interruptedToDefault ? CharacterStateType::Default : c.state)
            << what;

        // A second character is needed because the hit above may have thrown the first one back to
        // Default. The hit points are lowered to 80 before the state is entered, so the state
        // cannot affect that step.
        auto* healed = Make(InGameCharacterRole::Survivor);
        healed->SetActualHp(80);
        healed->SetState(c.state);
        healed->RecoverDamage(5);
        EXPECT_EQ(healed->ActualHp(), c.afterRecoverOf5) << what;
        EXPECT_EQ(healed->GhostHp(), c.afterRecoverOf5) << what;
    }
}

TEST_F(CharacterBehaviourHitPointsTest, AHitThatScalesToNothingStillInterruptsWork) {
    auto* survivor = Make(InGameCharacterRole::Survivor);
    // The fixture's lower limit for this correction is 0, so the clamp lets a scale of 0 through
    // and floor(0 * 10) is 0.
    survivor->TakingDamageCorrection().AddMultiplier(1, 0.0f);  // scale 0
    survivor->SetState(CharacterStateType::SelfHealing);
    EXPECT_EQ(survivor->TakeActualDamage(10), 0);
    // The interruption depends on being hit, not on the amount lost.
    EXPECT_EQ(survivor->StateMachine()->CurrentStateType(), CharacterStateType::Default);
}

TEST_F(CharacterBehaviourHitPointsTest, TheHostsValueReconcilesWithThePrediction) {
    struct Case {
        const char* what;
        int ghostDamage;  // predicted first
        int hostValue;
        int shown;
    };
    // When the host's value falls, the lower of the two is shown: a prediction of 80 against a
    // host value of 90 stays at 80, and 90 against 70 becomes 70. In the last row the host goes
    // from 100 to 110, a real rise, so the shown value jumps from 70 to 110.
    const Case cases[] = {
        {"the host confirms the prediction", 10, 90, 90},
        {"the host lowers less than predicted: the prediction stays", 20, 90, 80},
        {"the host lowers more: the shown value follows", 10, 70, 70},
        {"a rise above the shown value is followed", 30, 100, 70},
        {"a rise while the prediction was lower", 30, 110, 110},
    };
    for (const auto& c : cases) {
        // The maximum of 200 leaves room for host values above the starting 100.
        auto* survivor = Make(InGameCharacterRole::Survivor, "Survivor", 200);
        survivor->SetActualHp(100);
        survivor->TakeGhostDamage(c.ghostDamage);
        survivor->SetActualHp(c.hostValue);
        EXPECT_EQ(survivor->ActualHp(), c.hostValue) << c.what;
        EXPECT_EQ(survivor->GhostHp(), c.shown) << c.what;
    }
}

TEST_F(CharacterBehaviourHitPointsTest, ARiseIsFollowedOnlyWhenTheActualValueRose) {
    auto* survivor = Make(InGameCharacterRole::Survivor, "Survivor", 200);
    survivor->SetActualHp(100);
    // Sets the shown value apart from the actual one directly, without going through damage.
    survivor->SetGhostHp(60);
    survivor->SetActualHp(100);  // the same value again: no rise, the shown value stays
    EXPECT_EQ(survivor->GhostHp(), 60);
    // A rise of one point is enough: the prediction of 60 is given up and the shown value becomes
    // 101.
    survivor->SetActualHp(101);
    EXPECT_EQ(survivor->GhostHp(), 101);
}

TEST_F(CharacterBehaviourHitPointsTest, LowHitPointsFlagFlipsAtTheLine) {
    auto* survivor = Make(InGameCharacterRole::Survivor, "Survivor", 100);
    auto flips = Record(survivor->OnChangedIsLowHp());
    survivor->TakeActualDamage(69);  // 31: above 0.3 * 100
    EXPECT_FALSE(survivor->IsLowHp());
    survivor->TakeActualDamage(2);
    EXPECT_TRUE(survivor->IsLowHp());
    // Going from 29 to 28 stays below the line of 30 and publishes nothing. Recovery to 78 crosses
    // it again and gives the second flip.
    survivor->TakeActualDamage(1);
    survivor->RecoverDamage(50);
    EXPECT_EQ(*flips, (std::vector<bool>{true, false}));
}

TEST_F(CharacterBehaviourHitPointsTest, RestoringADyingCharacterAddsTheRecoveryAndStandsItUp) {
    auto* survivor = Make(InGameCharacterRole::Survivor, "Survivor", 100);
    survivor->TakeActualDamage(100);
    // Having 0 hit points is not enough; the state decides, and this character is not in Dying
    // yet.
    survivor->RestoreDying();
    EXPECT_EQ(survivor->ActualHp(), 0) << "only while dying";
    survivor->SetState(CharacterStateType::Dying);
    survivor->RestoreDying();
    // The 20 is dyingCharacterRecoveryHp from the fixture's setting, added to 0.
    EXPECT_EQ(survivor->ActualHp(), 20);
    EXPECT_EQ(survivor->GhostHp(), 20);
    EXPECT_EQ(survivor->StateMachine()->CurrentStateType(), CharacterStateType::Default);
}

TEST_F(CharacterBehaviourHitPointsTest, ACorrectionScaleStaysOneUntilAMultiplierChanges) {
    UseSetting(R"({"parameterCorrection": {"takingDamageCorrectionMin": 2, "takingDamageCorrectionMax": 3}})");
    auto* survivor = Make(InGameCharacterRole::Survivor);
    EXPECT_FLOAT_EQ(survivor->TakingDamageCorrection().Scale(), 1.0f) << "limits alone do not rescale";
    EXPECT_EQ(survivor->TakeActualDamage(10), 10);
    // Adding a multiplier makes the scale be worked out again, this time within the limits of 2 to
    // 3. 1.1 is below 2 and becomes 2, so a hit of 10 takes 20.
    survivor->TakingDamageCorrection().AddMultiplier(1, 1.1f);
    EXPECT_FLOAT_EQ(survivor->TakingDamageCorrection().Scale(), 2.0f) << "clamped to the minimum now";
    EXPECT_EQ(survivor->TakeActualDamage(10), 20);
}

TEST_F(CharacterBehaviourHitPointsTest, ImmortalPowerStopsAtTheMaximum) {
    auto* killer = Make(InGameCharacterRole::Killer);
    killer->ImmortalPowerUpRatio = 2.0f;
    auto changes = Record(killer->OnImmortalPowerChanged());
    // The gain is multiplied by the ratio: 30 * 2 = 60. The second call would reach 120 and is cut
    // to the setting's maxValue of 100.
    killer->AddImmortalPower(30);
    EXPECT_FLOAT_EQ(killer->ImmortalPower(), 60);
    EXPECT_FALSE(killer->IsImmortalPowerFull());
    killer->AddImmortalPower(30);
    EXPECT_FLOAT_EQ(killer->ImmortalPower(), 100);
    EXPECT_TRUE(killer->IsImmortalPowerFull());
    EXPECT_FLOAT_EQ(killer->ImmortalPowerRate(), 1.0f);
    killer->ResetImmortalPower();
    // A replicated value is taken as it is, without the ratio of 2, so 25 stays 25 and the rate is
    // 25 / 100.
    killer->ReplicateImmortalPower(25);
    EXPECT_FLOAT_EQ(killer->ImmortalPowerRate(), 0.25f);
    EXPECT_EQ(*changes, (std::vector<float>{0, 60, 100, 0, 25}));
}

}  // namespace
}  // namespace Orvik::Testing
