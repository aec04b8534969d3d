/*
 * Runs the real CharacterDefaultState inside the real state machine, with StatesFakeCharacter as
 * the character around it. A test sets fields on the fake, enters the state through the fake's
 * SetState, then drives it in two separate ways: Step runs one logic update, and RunFrames lets
 * the pending get-up sequence go on. Outcomes are read back from the fake's counters and lists.
 * Tests of aimed weapons share a second fixture that is already in the state with a loaded weapon
 * attached.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "src/battle/character/CharacterDefaultState.h"
#include "tests/battle/states/StatesFakeCharacter.h"
#include "tests/testing/EngineFixture.h"

namespace {

using namespace Orvik::Battle;
using Orvik::Testing::StatesFakeCharacter;
using Role = Orvik::MasterData::InGameCharacterRole;

class StatesDefaultTest : public Orvik::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        character = std::make_unique<StatesFakeCharacter>();
    }
    // The character goes first, so that its cancellation and the machine's teardown run while the
    // engine fixture is still up.
    void TearDown() override {
        character.reset();
        EngineFixture::TearDown();
    }
    // Gives null when entering has led on to another state, because the cast looks at whatever
    // state is current afterwards.
    CharacterDefaultState* Enter() {
        character->SetState(CharacterStateType::Default);
        return dynamic_cast<CharacterDefaultState*>(character->machine->CurrentState());
    }
    // Writes all three buttons, so a button left out of the call is released. The values stay in
    // the shared input for later steps.
    void Press(bool attack, bool possess = false, bool jump = false) {
        auto& buttons = character->input.Buttons;
        buttons.SetAttackPressed(attack);
        buttons.SetPossessPressed(possess);
        buttons.SetJumpPressed(jump);
    }
    // Advances the state's logic only. Sequences that wait for frames need RunFrames.
    void Step() { character->machine->UpdateLogic(1.0f / 60.0f); }

    std::unique_ptr<StatesFakeCharacter> character;
};

TEST_F(StatesDefaultTest, FlagsAndLeavingTheInitialStateShowTheBody) {
    auto* state = Enter();
    ASSERT_NE(state, nullptr);
    EXPECT_FALSE(state->Invincible());
    EXPECT_TRUE(state->CanAim());
    EXPECT_EQ(character->bodyShows, 1);
    EXPECT_TRUE(state->ActionEnabled());
}

// The state asks for Dying while Default is still being entered. The fake notes a request before
// passing it on, hence the order Default, Dying.
TEST_F(StatesDefaultTest, EnteringWithNoHitPointsGoesOnToDying) {
    character->actualHp = 0;
    Enter();
    EXPECT_EQ(character->stateRequests, (std::vector{CharacterStateType::Default, CharacterStateType::Dying}));
}

TEST_F(StatesDefaultTest, TheLocalPlayerGetsItsPadLayoutAndAKillerItsTransformationReset) {
    character->controlEnabled = true;
    character->killerBody = true;
    Enter();
    EXPECT_EQ(character->padLayouts, 1);
    EXPECT_EQ(character->killerResets, 1);
}

// The survivor body makes BodyGetUp succeed, and the Dying movement mode marks the character as
// revived. Until the body reports the end of its action, a step neither moves the character nor
// feeds the weapon.
TEST_F(StatesDefaultTest, ARevivedSurvivorIgnoresInputUntilItHasGotUpAndThenRuns) {
    character->survivorBody = true;
    character->movement = CharacterMovement::Dying;
    auto* state = Enter();
    EXPECT_EQ(character->getUps, 1);
    Press(true);
    RunFrames(3);
    Step();
    EXPECT_FALSE(state->ActionEnabled());
    EXPECT_EQ(character->moves, 0);
    EXPECT_TRUE(character->weaponInputs.empty());
    EXPECT_EQ(character->movement, CharacterMovement::Dying);

    character->actionEnd = true;
    RunFrames(1);
    EXPECT_TRUE(state->ActionEnabled());
    EXPECT_EQ(character->movement, CharacterMovement::Run);
    Step();
    EXPECT_EQ(character->moves, 1);
}

// With the end flag already up, a check made during entry would enable actions at once. The first
// check has to come a frame later.
TEST_F(StatesDefaultTest, TheGetUpIsWaitedForFromTheNextFrameOn) {
    character->survivorBody = true;
    character->movement = CharacterMovement::Dying;
    // The previous action still reports its end when the get-up is asked for.
    character->actionEnd = true;
    auto* state = Enter();
    EXPECT_FALSE(state->ActionEnabled());
    RunFrames(1);
    EXPECT_TRUE(state->ActionEnabled());
}

// If the sequence outlived the state, the end flag would let it set the movement mode to Run
// within these three frames.
TEST_F(StatesDefaultTest, LeavingBeforeTheGetUpEndedAbandonsTheSequence) {
    character->survivorBody = true;
    character->movement = CharacterMovement::Dying;
    character->isAttacking = true;
    Enter();
    character->SetState(CharacterStateType::Dead);
    EXPECT_FALSE(character->isAttacking);
    character->actionEnd = true;
    RunFrames(3);
    EXPECT_EQ(character->movement, CharacterMovement::Dying);
}

// The default step by role: who feeds the weapon and who asks for a possession.
TEST_F(StatesDefaultTest, TheDefaultStepByRole) {
    // An empty weaponInputs list means the weapon was not called at all, while {false} means it
    // was called without a trigger.
    struct Case {
        Role role;
        bool restricted;
        std::vector<bool> weaponInputs;
        int possessions;
    };
    // Attack and possess are both pressed in each case. A restricted mob shows that the
    // restriction turns the weapon's input to false but leaves the possession alone.
    const Case cases[] = {
        {Role::Killer, false, {}, 1},
        {Role::Mob, false, {true}, 1},
        {Role::Mob, true, {false}, 1},
        {Role::ImmortalKiller, false, {true}, 0},
        {Role::Survivor, false, {true}, 0},
        {Role::Survivor, true, {false}, 0},
        {Role::MimicSurvivor, false, {true}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.role));
        // A new fake per role starts the counters at zero.
        character = std::make_unique<StatesFakeCharacter>();
        character->role = c.role;
        character->attackRestricted = c.restricted;
        Enter();
        Press(true, true);
        Step();
        EXPECT_EQ(character->moves, 1);
        EXPECT_EQ(character->weaponInputs, c.weaponInputs);
        EXPECT_EQ(character->possessions, c.possessions);
    }
}

// The value 9 matches no role the step handles. Entering does not look at it; the step throws, and
// the machine stays in Default.
TEST_F(StatesDefaultTest, AnUnknownRoleFailsTheStep) {
    character->role = static_cast<Role>(9);
    Enter();
    EXPECT_THROW(Step(), std::out_of_range);
    EXPECT_EQ(character->StateType(), CharacterStateType::Default);
}

// The possess and jump presses are cleared in the character's own input, not in a copy, which is
// why the test can read them back there.
TEST_F(StatesDefaultTest, DuringAnAttackMotionOnlyTheAttackPressReachesBodyAndWeapon) {
    character->attackRestricted = true;
    character->aimingRequired = true;
    Enter();
    character->isAttacking = true;
    Press(true, true, true);
    Step();
    EXPECT_FALSE(character->movedJump);
    EXPECT_FALSE(character->input.Buttons.PossessPressed());
    EXPECT_TRUE(character->input.Buttons.AttackPressed());
    EXPECT_EQ(character->focusUpdates, 1);
    // The restriction is not consulted once a motion plays.
    EXPECT_EQ(character->weaponInputs, std::vector{true});
}

// The killer's exemption from feeding the weapon holds during a motion as well.
TEST_F(StatesDefaultTest, AKillerInAnAttackMotionFeedsNoWeapon) {
    character->role = Role::Killer;
    Enter();
    character->isAttacking = true;
    Press(true);
    Step();
    EXPECT_TRUE(character->weaponInputs.empty());
}

// Five bullets and an item that allows auto fire, but autoFireEnabled stays false on the fake, so
// only presses fire until a test turns it on.
class StatesAimedFiringTest : public StatesDefaultTest {
protected:
    void SetUp() override {
        StatesDefaultTest::SetUp();
        character->aimingRequired = true;
        character->attachedItem = AttachedWeaponItemInfo{5, true};
        state = Enter();
    }
    CharacterDefaultState* state = nullptr;
};

// The press sets the latch, and firing then needs both the aim IK and the finished turn. The shot
// clears the latch, so the step after it feeds false.
TEST_F(StatesAimedFiringTest, APressWhileTheBodyTurnsFiresOnceItHasTurned) {
    Press(true);
    Step();
    EXPECT_TRUE(state->CancelAttackTrigger());
    EXPECT_TRUE(character->weaponInputs.empty());

    // Released before the body is ready: the latched press still fires.
    Press(false);
    character->ikEnabled = true;
    Step();
    EXPECT_TRUE(character->weaponInputs.empty());
    character->readyFireRotation = true;
    Step();
    EXPECT_EQ(character->weaponInputs, std::vector{true});
    EXPECT_EQ(character->standUps, 1);
    EXPECT_FALSE(state->CancelAttackTrigger());
    Step();
    EXPECT_EQ(character->weaponInputs, (std::vector{true, false}));
}

TEST_F(StatesAimedFiringTest, AReadyBodyFiresAtOnceAndNoPressFeedsFalse) {
    character->ikEnabled = true;
    character->readyFireRotation = true;
    Step();
    Press(true);
    Step();
    EXPECT_EQ(character->weaponInputs, (std::vector{false, true}));
    EXPECT_EQ(character->focusUpdates, 2);
}

// The first case meets every condition and each later one breaks a single condition. A focus time
// of 0.5 equals the fake's threshold and does not fire, so the time must exceed it. IK and
// rotation stay off throughout.
TEST_F(StatesAimedFiringTest, AutoFireNeverWaitsForTheBody) {
    struct Case {
        bool enabled;
        int bullets;
        bool canAutoFire;
        float focusTime;
        bool restricted;
        bool fires;
    };
    const Case cases[] = {
        {true, 1, true, 0.6f, false, true},  {false, 1, true, 0.6f, false, false}, {true, 0, true, 0.6f, false, false},
        {true, 1, false, 0.6f, false, false}, {true, 1, true, 0.5f, false, false}, {true, 1, true, 0.6f, true, false},
    };
    for (const auto& c : cases) {
        // The fake is reused from case to case, so the list must be emptied to hold one step's
        // input.
        character->weaponInputs.clear();
        character->autoFireEnabled = c.enabled;
        character->attachedItem = AttachedWeaponItemInfo{c.bullets, c.canAutoFire};
        character->focusTime = c.focusTime;
        character->attackRestricted = c.restricted;
        Step();
        EXPECT_EQ(character->weaponInputs, std::vector{c.fires}) << c.bullets << " " << c.focusTime;
    }
}

// The body is ready here, so only the absent item holds back the shot. The latch is neither used
// up nor dropped.
TEST_F(StatesAimedFiringTest, WithoutAnAttachedItemTheLatchKeepsItsValue) {
    Press(true);
    Step();
    ASSERT_TRUE(state->CancelAttackTrigger());
    character->attachedItem.reset();
    character->ikEnabled = true;
    character->readyFireRotation = true;
    Step();
    EXPECT_TRUE(state->CancelAttackTrigger());
    EXPECT_TRUE(character->weaponInputs.empty());
}

}  // namespace
