/*
 * Drives the state in which a character walks to a terminal's seat, turns to it, pauses, and plays
 * its active skill animation with the weapon hidden. The state runs against a recording fake whose
 * position and animation are set by the test. FixedUpdate carries the walk and its time limit,
 * while engine frames carry the pause and the waiting, so most tests advance both. Each way out is
 * covered: finished, failed, timed out, without a seat, or ended from outside. Where the state
 * leaves by itself it asks for Default, and when it is ended from outside it asks for nothing.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "src/battle/character/CharacterApproachTerminalAndInvokeActiveSkillState.h"
#include "tests/battle/skillstates/SkillStatesFakeCharacter.h"
#include "tests/testing/EngineFixture.h"

namespace {

using namespace Orvik::Battle;
using Orvik::Testing::SkillStatesFakeCharacter;
using BodyKind = SkillStatesFakeCharacter::BodyKind;
using InvokeState = CharacterApproachTerminalAndInvokeActiveSkillState;

// An arbitrary address used for comparison alone. There is no object behind it, so nothing may
// dereference it.
IContextualActionTarget* const InvokeTerminalTarget = reinterpret_cast<IContextualActionTarget*>(0x80);

class ApproachAndInvokeStateTest : public Orvik::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        character = std::make_unique<SkillStatesFakeCharacter>();
    }
    void TearDown() override {
        // Tests that end the state themselves reach this a second time unless they also reset it,
        // so End has to bear being called twice.
        if (state) state->End();
        // The state refers to the character and must go first. The engine goes last because the
        // fake's seat is a scene object.
        state.reset();
        character.reset();
        EngineFixture::TearDown();
    }
    // Settings of the fake, such as its body or the missing seat, have to be made before this
    // call, because the seat is rented while the state is built and started.
    void StartState() {
        state = std::make_unique<InvokeState>(*character, InvokeTerminalTarget);
        state->Start();
    }
    // A frame with its fixed step, as the character runs them.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            state->FixedUpdate();
            RunFrames(1);
        }
    }
    // Frames until the flow has faced the seat for its pause and started the animation.
    void ArriveAndWait() {
        character->SitAt();
        Step(1);
        // The pause is converted to frames at 60 per second, and three more cover the truncation
        // and the frames the flow needs to go on.
        const int pauseFrames = static_cast<int>(InvokeState::FACE_WAIT_SECONDS * 60) + 3;
        Step(pauseFrames);
    }

    std::unique_ptr<SkillStatesFakeCharacter> character;
    std::unique_ptr<InvokeState> state;
};

TEST_F(ApproachAndInvokeStateTest, TheCharacterWalksToTheSeatFacesItWaitsAndPlaysItsSkillWithTheWeaponPutAway) {
    StartState();
    EXPECT_EQ(character->rentedFrom, std::vector{InvokeTerminalTarget});
    Step(5);
    // One move request per fixed step. The fake records requests without moving, so the character
    // stays on its way until SitAt places it.
    EXPECT_EQ(character->moveTargets.size(), 5u);
    EXPECT_TRUE(character->rotations.empty());

    character->SitAt();
    Step(2);
    // Remembered after arrival so that the check after the pause can show that no further move was
    // requested.
    const auto walked = character->moveTargets.size();
    EXPECT_FALSE(character->rotations.empty());
    EXPECT_EQ(character->contextualTargets.back(), InvokeTerminalTarget);
    // Facing the terminal, not yet playing.
    EXPECT_EQ(character->survivorAnimations, 0);

    Step(static_cast<int>(InvokeState::FACE_WAIT_SECONDS * 60) + 3);
    EXPECT_EQ(character->moveTargets.size(), walked);
    EXPECT_EQ(character->aimIKDisables, 1);
    EXPECT_EQ(character->survivorAnimations, 1);
    EXPECT_TRUE(character->weaponHidden);
    EXPECT_TRUE(character->stateRequests.empty());

    // The animation is pending until the test completes it, so hiding the weapon and showing it
    // again can be observed separately.
    character->animation.TrySetResult();
    Step(1);
    EXPECT_FALSE(character->weaponHidden);
    EXPECT_EQ(character->stateRequests, std::vector{CharacterStateType::Default});
    state->End();
    EXPECT_EQ(character->returnedSeats, std::vector{character->SeatTransform()});
}

TEST_F(ApproachAndInvokeStateTest, AnotherPeerNeitherWalksNorTurnsButFollowsTheReplicatedArrival) {
    // With no thinking brain either, the fake now reports that it is not steered on this peer.
    // SitAt then plays the part of the replicated position.
    character->controlEnabled = false;
    StartState();
    Step(5);
    ArriveAndWait();
    EXPECT_TRUE(character->moveTargets.empty());
    EXPECT_TRUE(character->rotations.empty());
    EXPECT_TRUE(character->contextualTargets.empty());
    EXPECT_EQ(character->survivorAnimations, 1);
    character->animation.TrySetResult();
    Step(1);
    EXPECT_EQ(character->stateRequests, std::vector{CharacterStateType::Default});
}

TEST_F(ApproachAndInvokeStateTest, ABodyThatIsNoSurvivorsGoesBackAfterThePauseWithoutTouchingTheWeapon) {
    // This body has an animation of its own in the fake, but the state does not ask for it. It
    // passes through the pause and goes back, with the weapon left alone.
    character->body = BodyKind::ImmortalKiller;
    StartState();
    ArriveAndWait();
    EXPECT_EQ(character->weaponHides, 0);
    EXPECT_EQ(character->aimIKDisables, 0);
    EXPECT_EQ(character->immortalAnimations, 0);
    EXPECT_EQ(character->stateRequests, std::vector{CharacterStateType::Default});
}

// The approach used to wait for its seat for ever.
TEST_F(ApproachAndInvokeStateTest, ASeatNotReachedWithinFiveSecondsGivesTheCharacterBack) {
    StartState();
    const int steps = static_cast<int>(InvokeState::RESET_STATE_TIME / Platform::Core::Time::fixedDeltaTime());
    // Fixed steps alone are enough, as the limit is counted in steps and not in frames. The loop
    // stops two short of it to show that the state does not give up early.
    for (int i = 0; i < steps - 2; ++i) state->FixedUpdate();
    EXPECT_TRUE(character->stateRequests.empty());
    // Up to four steps absorb the truncated division and float rounding, and the loop ends at the
    // first request so that a second one is not provoked.
    for (int i = 0; i < 4 && character->stateRequests.empty(); ++i) state->FixedUpdate();
    EXPECT_EQ(character->stateRequests, std::vector{CharacterStateType::Default});
}

TEST_F(ApproachAndInvokeStateTest, TheResetTimeCountsOnlyTheWayToTheSeat) {
    StartState();
    ArriveAndWait();
    ASSERT_EQ(character->survivorAnimations, 1);
    const int steps = static_cast<int>(InvokeState::RESET_STATE_TIME / Platform::Core::Time::fixedDeltaTime());
    // Runs past the whole limit with the animation still pending. A timer that went on after
    // arrival would ask for Default here.
    for (int i = 0; i < steps + 10; ++i) state->FixedUpdate();
    EXPECT_TRUE(character->stateRequests.empty());
}

// A failure inside the flow used to hold the character at the terminal.
TEST_F(ApproachAndInvokeStateTest, AFailedAnimationShowsTheWeaponAgainAndGivesTheCharacterBack) {
    StartState();
    ArriveAndWait();
    ASSERT_TRUE(character->weaponHidden);
    // The failure must lead to the same clean-up as success: weapon shown, then one request for
    // Default.
    character->animation.TrySetException(std::runtime_error("animation lost"));
    Step(1);
    EXPECT_FALSE(character->weaponHidden);
    EXPECT_EQ(character->stateRequests, std::vector{CharacterStateType::Default});
}

TEST_F(ApproachAndInvokeStateTest, AStateCutOffDuringItsAnimationReturnsSeatAndWeaponAndAsksForNothing) {
    StartState();
    ArriveAndWait();
    ASSERT_TRUE(character->weaponHidden);
    state->End();
    EXPECT_FALSE(character->weaponHidden);
    EXPECT_EQ(character->returnedSeats.size(), 1u);
    // The animation completes after the state has ended. The flow must not resume and ask for a
    // change that would disturb the state that followed.
    character->animation.TrySetResult();
    RunFrames(2);
    EXPECT_TRUE(character->stateRequests.empty());
    // Destroying an ended state must not return the seat again.
    state.reset();
    EXPECT_EQ(character->returnedSeats.size(), 1u);
}

TEST_F(ApproachAndInvokeStateTest, ATerminalWithoutASeatGivesTheCharacterBackAtOnce) {
    // RentSeat now yields null. One step is enough for the state to give up, without a move
    // request or waiting for the time limit.
    character->hasSeat = false;
    StartState();
    Step(1);
    EXPECT_EQ(character->stateRequests, std::vector{CharacterStateType::Default});
    EXPECT_TRUE(character->moveTargets.empty());
}

}  // namespace
