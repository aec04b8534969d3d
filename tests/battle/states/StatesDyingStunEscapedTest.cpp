/*
 * Checks the dying, stun and escaped states by running them in the real state machine on a
 * StatesFakeCharacter. SetState enters and leaves the states, Step runs their logic updates, and
 * RunFrames moves the time that their animations, press intervals and delays wait for. Much of the
 * checking separates the peer that controls the character, which may touch the HUD and the
 * spectator view, from other peers, which must leave both alone. Several tests leave a state early
 * to show that its waits and subscriptions end with it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "src/battle/character/CharacterDyingState.h"
#include "src/battle/character/CharacterEscapedState.h"
#include "src/battle/character/CharacterStunState.h"
#include "src/battle/character/EscapedSubState.h"
#include "src/battle/character/WatcherSubState.h"
#include "tests/battle/states/StatesFakeCharacter.h"
#include "tests/testing/EngineFixture.h"

namespace {

using namespace Orvik::Battle;
using Orvik::Testing::StatesFakeCharacter;
using Role = Orvik::MasterData::InGameCharacterRole;
using Strings = std::vector<std::string>;

class StatesDyingStunEscapedTest : public Orvik::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        character = std::make_unique<StatesFakeCharacter>();
    }
    // The character is destroyed before the engine fixture goes down, since its destructor still
    // cancels work and takes the machine apart.
    void TearDown() override {
        character.reset();
        EngineFixture::TearDown();
    }
    // Yields null if the machine ended up in a state of another class, so a test that uses the
    // result asserts on it first.
    template <class State>
    State* Enter(CharacterStateType type) {
        character->SetState(type);
        return dynamic_cast<State*>(character->machine->CurrentState());
    }
    // A dying character whose lying-down animation has ended.
    CharacterDyingState* LyingDown() {
        auto* state = Enter<CharacterDyingState>(CharacterStateType::Dying);
        // Raised only after entry, so that the state's waiting sequence is what sees it; one frame
        // is enough for that. The flag stays up for the rest of the test.
        character->actionEnd = true;
        RunFrames(1);
        return state;
    }
    // One logic update without a frame passing, so steps do not count towards the two-second and
    // three-second waits.
    void Step() { character->machine->UpdateLogic(1.0f / 60.0f); }
    // One press of the contextual button, held for a step and let go the next.
    void PressContextual() {
        character->input.Buttons.SetContextualPressed(true);
        Step();
        character->input.Buttons.SetContextualPressed(false);
        Step();
    }

    std::unique_ptr<StatesFakeCharacter> character;
};

// The machine's own Invincible is checked too, because it has to agree with the state it holds.
TEST_F(StatesDyingStunEscapedTest, TheStatesAreBuiltWithTheirFlags) {
    for (auto type : {CharacterStateType::Dying, CharacterStateType::Stun, CharacterStateType::Escaped}) {
        SCOPED_TRACE(static_cast<int>(type));
        character = std::make_unique<StatesFakeCharacter>();
        character->SetState(type);
        auto* state = character->machine->CurrentState();
        ASSERT_NE(state, nullptr);
        EXPECT_EQ(state->Type(), type);
        EXPECT_TRUE(state->Invincible());
        EXPECT_FALSE(state->CanAim());
        EXPECT_TRUE(character->machine->Invincible());
    }
}

// Entry stops whatever was going on: the AI, a melee, the weapon's trigger and the stick values.
// Until the body reports its action as ended, a step calls neither Move nor DoNotMove; after that
// it calls Move.
TEST_F(StatesDyingStunEscapedTest, DyingLiesDownAndCrawlsOnlyOnceTheAnimationHasEnded) {
    character->controlEnabled = true;
    character->input.LStickX = 0.5f;
    character->input.LStickY = -1.0f;
    auto* state = Enter<CharacterDyingState>(CharacterStateType::Dying);
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(character->aiStops, 1);
    EXPECT_EQ(character->meleeEnds, 1);
    EXPECT_EQ(character->weaponInputs, std::vector<bool>{false});
    EXPECT_EQ(character->input.LStickX, 0.0f);
    EXPECT_EQ(character->input.LStickY, 0.0f);
    EXPECT_EQ(character->hud, (Strings{"Movement Dying", "DyingLayout", "Deselect"}));
    EXPECT_EQ(character->movement, CharacterMovement::Dying);
    EXPECT_EQ(character->bodyDyings, 1);

    RunFrames(5);
    Step();
    EXPECT_FALSE(state->ActionEnabled());
    EXPECT_EQ(character->moves + character->stills, 0);

    character->actionEnd = true;
    RunFrames(1);
    EXPECT_TRUE(state->ActionEnabled());
    Step();
    EXPECT_EQ(character->moves, 1);
}

// The fake starts without local control, so it plays another peer's character here. The movement
// mode is still set, since it belongs to the character and not to the HUD.
TEST_F(StatesDyingStunEscapedTest, ADyingCharacterOfAnotherPeerLeavesTheHudAlone) {
    Enter<CharacterDyingState>(CharacterStateType::Dying);
    EXPECT_TRUE(character->hud.empty());
    EXPECT_EQ(character->movement, CharacterMovement::Dying);
}

// Run stands for a change made from elsewhere while the character lies down; a single fixed step
// must undo it.
TEST_F(StatesDyingStunEscapedTest, DyingPutsTheMovementModeBackEveryFixedStep) {
    LyingDown();
    character->movement = CharacterMovement::Run;
    character->machine->FixedUpdate();
    EXPECT_EQ(character->movement, CharacterMovement::Dying);
}

TEST_F(StatesDyingStunEscapedTest, PressesWithinTwoSecondsToggleTheSpectatorViewOnce) {
    character->controlEnabled = true;
    LyingDown();
    PressContextual();
    EXPECT_TRUE(character->watcherActive);
    // Half a second, at 60 frames a second. The dropped press must not restart the interval: 30 +
    // 91 = 121 frames lie after the first press, just over the 120 that two seconds take, but only
    // 91 after the dropped one.
    RunFrames(30);
    PressContextual();
    EXPECT_TRUE(character->watcherActive) << "a second press half a second later is dropped";
    // Two seconds after the first accepted press the next one counts again.
    RunFrames(91);
    PressContextual();
    EXPECT_FALSE(character->watcherActive);
    EXPECT_EQ(character->watcherCalls, (Strings{"start", "stop"}));
}

// The first three cases have control but the wrong role, the last has the right role but no
// control. Neither condition is enough by itself.
TEST_F(StatesDyingStunEscapedTest, OnlyALocallyControlledSurvivorOpensTheSpectatorView) {
    struct Case {
        const char* name;
        Role role;
        bool controlled;
    };
    const Case cases[] = {
        {"killer", Role::Killer, true},          {"mob", Role::Mob, true},
        {"immortal killer", Role::ImmortalKiller, true}, {"survivor of another peer", Role::Survivor, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        character = std::make_unique<StatesFakeCharacter>();
        character->role = c.role;
        character->controlEnabled = c.controlled;
        LyingDown();
        PressContextual();
        EXPECT_FALSE(character->watcherActive);
        EXPECT_TRUE(character->watcherCalls.empty());
    }
}

TEST_F(StatesDyingStunEscapedTest, TheSpectatorViewHoldsTheCrawlAndHealingClosesIt) {
    character->controlEnabled = true;
    LyingDown();
    PressContextual();
    ASSERT_TRUE(character->watcherActive);
    // Taken here because the steps inside PressContextual may already have moved the character.
    const int moves = character->moves;
    Step();
    EXPECT_EQ(character->moves, moves);
    EXPECT_GT(character->stills, 0);

    // The subject delivers the event during this call, so the view is closed before any further
    // step.
    character->receiveHealing.OnNext({});
    EXPECT_FALSE(character->watcherActive);
    Step();
    EXPECT_EQ(character->moves, moves + 1);
}

TEST_F(StatesDyingStunEscapedTest, HealingOnAnotherPeerClosesNothing) {
    LyingDown();
    // Set directly rather than through StartWatcher, so watcherCalls stays empty and any entry in
    // it would come from the state.
    character->watcherActive = true;  // opened by this peer's own character
    character->receiveHealing.OnNext({});
    EXPECT_TRUE(character->watcherActive);
}

TEST_F(StatesDyingStunEscapedTest, LeavingDyingClosesTheSpectatorViewAndEndsItsSubscriptions) {
    character->controlEnabled = true;
    LyingDown();
    PressContextual();
    ASSERT_TRUE(character->watcherActive);
    // Leaving closes the view. The flag is then raised again by hand, so that a surviving healing
    // subscription would show itself by lowering it.
    character->SetState(CharacterStateType::Stun);
    EXPECT_FALSE(character->watcherActive);
    character->watcherActive = true;
    character->receiveHealing.OnNext({});
    EXPECT_TRUE(character->watcherActive) << "the ended state still listens to healing";
}

// Both characters share one spectator view on this peer, so a state may close it on leaving only
// if its own character is controlled here.
TEST_F(StatesDyingStunEscapedTest, ADyingCharacterOfAnotherPeerLeavesTheSpectatorViewOfThisOneOpen) {
    LyingDown();
    character->watcherActive = true;  // opened by this peer's own dying player
    character->SetState(CharacterStateType::Default);
    EXPECT_TRUE(character->watcherActive);
    EXPECT_TRUE(character->watcherCalls.empty());
}

TEST_F(StatesDyingStunEscapedTest, LeavingDyingBeforeLyingDownEndsTheSequenceSilently) {
    character->controlEnabled = true;
    Enter<CharacterDyingState>(CharacterStateType::Dying);
    RunFrames(2);
    character->SetState(CharacterStateType::Stun);
    // The stop comes from leaving the state on the controlling peer, even though the view was
    // never opened.
    EXPECT_EQ(character->watcherCalls, Strings{"stop"});
    // Would complete the lying-down wait if the sequence were still alive.
    character->actionEnd = true;
    RunFrames(3);
    EXPECT_EQ(character->StateType(), CharacterStateType::Stun);
    EXPECT_EQ(character->moves, 0);
}

// The fake counts BodyStun and BodyStunEnd only for a stunnable body, so a killer body gives 0 for
// both. Holding still does not depend on the body: each step calls DoNotMove.
TEST_F(StatesDyingStunEscapedTest, StunPosesAStunnableBodyAndHoldsEveryBodyInPlace) {
    for (bool stunnable : {true, false}) {
        SCOPED_TRACE(stunnable ? "stunnable body" : "killer body");
        character = std::make_unique<StatesFakeCharacter>();
        character->stunBody = stunnable;
        Enter<CharacterStunState>(CharacterStateType::Stun);
        EXPECT_EQ(character->stuns, stunnable ? 1 : 0);
        Step();
        EXPECT_EQ(character->stills, 1);
        EXPECT_EQ(character->moves, 0);
        character->SetState(CharacterStateType::Dead);
        EXPECT_EQ(character->stunEnds, stunnable ? 1 : 0);
    }
}

// Hiding the body and going back to the default weapon happen on every peer. The layout change,
// the hidden input view and the later switch to the watcher sub-state happen on the owner alone.
TEST_F(StatesDyingStunEscapedTest, EscapingHidesTheBodyAtOnceAndOpensTheSpectatorOnlyOnTheOwnerThreeSecondsLater) {
    for (bool owner : {true, false}) {
        SCOPED_TRACE(owner ? "owner" : "other peer");
        character = std::make_unique<StatesFakeCharacter>();
        character->controlEnabled = owner;
        auto* state = Enter<CharacterEscapedState>(CharacterStateType::Escaped);
        ASSERT_NE(state, nullptr);
        EXPECT_EQ(character->bodyHides, 1);
        EXPECT_EQ(character->enqueued, Strings{"LoadDefaultWeapon"});
        EXPECT_NE(dynamic_cast<EscapedSubState*>(state->SubState()), nullptr);
        EXPECT_EQ(character->hud, owner ? (Strings{"DyingLayout", "Hide"}) : Strings{});
        Step();
        EXPECT_EQ(character->stills, 1);

        // Three seconds are 180 frames. After 178 the view must still be closed, and after 178 + 3
        // = 181 it must be open, which leaves a little room on both sides of the limit.
        RunFrames(178);
        EXPECT_FALSE(character->watcherActive);
        RunFrames(3);
        EXPECT_EQ(character->watcherActive, owner);
        EXPECT_EQ(dynamic_cast<WatcherSubState*>(state->SubState()) != nullptr, owner);
        if (owner) {
            EXPECT_EQ(character->hud, (Strings{"DyingLayout", "Hide", "Show", "Contextual off"}));
            EXPECT_TRUE(state->Invincible());
            EXPECT_FALSE(state->CanAim());
            // The watcher no longer moves the character at all.
            Step();
            EXPECT_EQ(character->stills, 1);
            // The watcher sub-state closes the view when the escaped state is left.
            character->SetState(CharacterStateType::Despawn);
            EXPECT_FALSE(character->watcherActive);
        }
    }
}

// 60 + 200 = 260 frames pass the 180 of the wait, so a delay that survived the state would have
// opened the view. Leaving before the switch calls no stop either.
TEST_F(StatesDyingStunEscapedTest, LeavingTheEscapeDuringItsWaitNeverSwitchesToTheWatcher) {
    character->controlEnabled = true;
    Enter<CharacterEscapedState>(CharacterStateType::Escaped);
    RunFrames(60);
    character->SetState(CharacterStateType::Despawn);
    RunFrames(200);
    EXPECT_TRUE(character->watcherCalls.empty());
}

// The state is built directly, outside the machine, so that its sub-state can be taken away. The
// flags fall back to the values the sub-states give, and both updates do nothing.
TEST_F(StatesDyingStunEscapedTest, AnEscapedStateWithoutSubStateIsInvincibleAndCannotAim) {
    CharacterEscapedState state(*character);
    state.SetSubState(nullptr);
    EXPECT_TRUE(state.Invincible());
    EXPECT_FALSE(state.CanAim());
    state.AfterInputUpdate(0.1f);
    state.FixedUpdate();
    EXPECT_EQ(character->stills, 0);
}

}  // namespace
