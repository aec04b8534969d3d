/*
 * Drives a fake character's state machine into its initial, dead and despawn states and reads the
 * counters the fake keeps. Each test starts with a new character; SetState enters a state,
 * UpdateLogic steps it, and the counters then tell which calls the state made on the character.
 */
#include <gtest/gtest.h>

#include <memory>

#include "src/battle/character/CharacterDeadState.h"
#include "src/battle/character/CharacterDespawnState.h"
#include "src/battle/character/CharacterInitialState.h"
#include "tests/battle/states/StatesFakeCharacter.h"
#include "tests/testing/EngineFixture.h"

namespace {

using namespace Orvik::Battle;
using Orvik::Testing::StatesFakeCharacter;

class StatesFrameTest : public Orvik::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        character = std::make_unique<StatesFakeCharacter>();
    }
    void TearDown() override {
        // Reverses the order of SetUp, so the character is gone before the engine fixture it was
        // made under.
        character.reset();
        EngineFixture::TearDown();
    }
    std::unique_ptr<StatesFakeCharacter> character;
};

TEST_F(StatesFrameTest, TheEndStatesAreInvincibleAndCannotAim) {
    for (auto type : {CharacterStateType::Dead, CharacterStateType::Despawn}) {
        // A new character per type starts the counters again; with a shared one aiStops would
        // reach 2 on the second pass.
        character = std::make_unique<StatesFakeCharacter>();
        character->SetState(type);
        auto* state = character->machine->CurrentState();
        ASSERT_EQ(state->Type(), type);
        EXPECT_TRUE(state->Invincible());
        EXPECT_FALSE(state->CanAim());
        EXPECT_EQ(character->aiStops, 1);
        // Input only turns the character on the spot.
        character->machine->UpdateLogic(0.02f);
        EXPECT_EQ(character->stills, 1);
        EXPECT_EQ(character->moves, 0);
    }
}

TEST_F(StatesFrameTest, TheInitialStateOnlyTurnsOnTheSpotAndShowsTheBodyWhenLeft) {
    character->machine->UpdateLogic(0.02f);
    EXPECT_EQ(character->stills, 1);
    // Zero here and one after the change ties the call to leaving the state, not to stepping it.
    EXPECT_EQ(character->bodyShows, 0);
    character->SetState(CharacterStateType::Dead);
    EXPECT_EQ(character->bodyShows, 1);
}

TEST_F(StatesFrameTest, NothingLeavesTheDeadStateButItsOwnMachineEnd) {
    character->SetState(CharacterStateType::Dead);
    EXPECT_TRUE(character->machine->Dead());
    EXPECT_TRUE(character->machine->DeadOrDying());
}

TEST_F(StatesFrameTest, DespawnPlaysTheImmortalKillersReleaseAndCancelsItWhenLeft) {
    character->immortalKillerBody = true;
    character->SetState(CharacterStateType::Despawn);
    EXPECT_EQ(character->releases, 1);
    EXPECT_EQ(character->bodyDyings, 0);
    EXPECT_FALSE(character->releaseToken.IsCancellationRequested());
    // Disposing ends Despawn without entering another state, and that alone must cancel the token
    // the release was given.
    character->machine->Dispose();
    EXPECT_TRUE(character->releaseToken.IsCancellationRequested());
}

TEST_F(StatesFrameTest, DespawnOfAnyOtherBodyPlaysItsDying) {
    character->SetState(CharacterStateType::Despawn);
    EXPECT_EQ(character->releases, 0);
    EXPECT_EQ(character->bodyDyings, 1);
}

}  // namespace
