/*
 * Drives the state that takes a character to a terminal's seat and then asks for Unlocking, or for
 * Default if it cannot get there. Building the state rents the seat and ending it returns the
 * seat. In between, each FixedUpdate requests a move on the steering peer, tests for arrival and
 * counts time. The fixture stands in for the state machine by ending the state from inside its own
 * request for a change. State requests are compared as whole lists, so a second, unwanted request
 * fails a test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/math/Quaternion.h"
#include "src/battle/character/CharacterApproachTerminalState.h"
#include "tests/battle/skillstates/SkillStatesFakeCharacter.h"
#include "tests/testing/EngineFixture.h"

namespace {

using namespace Orvik::Battle;
using Orvik::Testing::SkillStatesFakeCharacter;
using Platform::Math::Vector3;

// Stands for the terminal by identity only: the state hands it on.
IContextualActionTarget* const ApproachTerminalTarget = reinterpret_cast<IContextualActionTarget*>(0x40);

class ApproachTerminalStateTest : public Orvik::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        character = std::make_unique<SkillStatesFakeCharacter>();
        // Turned away from the default direction, so that a rotation towards the seat's forward
        // cannot be mistaken for one the character would have without it.
        character->SeatTransform()->SetRotation(Platform::Math::Quaternion::Euler(0, 90, 0));
        // As the machine does: a state replaced by a change is ended at once.
        character->onSetState = [this](CharacterStateType) {
            // This runs inside the state's own FixedUpdate, so the state must bear being ended in
            // the middle of a step. The flag is set before End so that a request made during End
            // does not end it twice.
            if (state && !ended) {
                ended = true;
                state->End();
            }
        };
    }
    void TearDown() override {
        // Destroyed before the character it refers to, and both before the engine that holds the
        // seat object.
        state.reset();
        character.reset();
        EngineFixture::TearDown();
    }
    // There is no separate start: the constructor already rents the seat, so hasSeat has to be set
    // before this.
    void Build() { state = std::make_unique<CharacterApproachTerminalState>(*character, ApproachTerminalTarget); }
    static float StepTime() { return Platform::Core::Time::fixedDeltaTime(); }

    std::unique_ptr<SkillStatesFakeCharacter> character;
    std::unique_ptr<CharacterApproachTerminalState> state;
    // Tests that build more than one state must clear this for each, or the next state would not
    // be ended on its change.
    bool ended = false;
};

TEST_F(ApproachTerminalStateTest, TheSeatIsRentedWhenBuiltAndReturnedOnceWhenTheStateEnds) {
    Build();
    EXPECT_EQ(character->rentedFrom, std::vector{ApproachTerminalTarget});
    EXPECT_EQ(state->Seat, character->SeatTransform());
    EXPECT_TRUE(character->returnedSeats.empty());
    state->End();
    // End and destruction follow each other, yet a single return may be recorded.
    state.reset();
    EXPECT_EQ(character->returnedTo, std::vector{ApproachTerminalTarget});
    EXPECT_EQ(character->returnedSeats, std::vector{character->SeatTransform()});
}

// The peer that steers it walks it to the seat: its local player's, or the host for a bot whose
// brain thinks there (a bot left standing timed out and never unlocked).
TEST_F(ApproachTerminalStateTest, OnlyTheSteeringPeerWalksButEveryPeerSitsDownOnArrival) {
    struct Case {
        bool localPlayer;
        bool brain;
    };
    // Either kind of steering is enough by itself. The last case has neither and stands for a peer
    // that just watches.
    for (const auto c : {Case{true, false}, Case{false, true}, Case{false, false}}) {
        const bool controlled = c.localPlayer || c.brain;
        SCOPED_TRACE(std::to_string(c.localPlayer) + "/" + std::to_string(c.brain));
        character->controlEnabled = c.localPlayer;
        character->brainThinking = c.brain;
        character->moveTargets.clear();
        character->stateRequests.clear();
        character->contextualTargets.clear();
        character->rotations.clear();
        ended = false;
        // The seat is 4 units away and the fake does not move on a request, so the five steps
        // below cannot arrive by themselves.
        character->position = {0, 0, 0};
        Build();
        for (int i = 0; i < 5; ++i) state->FixedUpdate();
        EXPECT_EQ(character->moveTargets.size(), controlled ? 5u : 0u);
        if (controlled) EXPECT_EQ(character->moveTargets.back(), character->SeatTransform()->position());
        EXPECT_TRUE(character->stateRequests.empty());

        // The replicated position reaches the seat, a little above it.
        character->SitAt({0.05f, 0.8f, 0});
        // Horizontally the character is 0.05 from the seat, which counts as arrived. The height of
        // 0.8 is left out of the distance.
        state->FixedUpdate();
        EXPECT_EQ(character->stateRequests, std::vector{CharacterStateType::Unlocking});
        ASSERT_EQ(character->rotations.size(), 1u);
        // Compares by distance, since the forward vector comes from a rotation and carries
        // rounding error.
        EXPECT_LT((character->rotations[0] - character->SeatTransform()->forward()).magnitude(), 1e-5f);
        EXPECT_EQ(character->contextualTargets, std::vector{ApproachTerminalTarget});
        state.reset();
    }
}

TEST_F(ApproachTerminalStateTest, ArrivalNeedsAHorizontalDistanceBelowOneTenth) {
    struct Case {
        Vector3 offset;
        bool arrives;
    };
    // The distance combines x and z and leaves out height: 0.07 and 0.07 give about 0.099 and
    // arrive even 5 units up, while 0.08 and 0.08 give about 0.113 and do not. Exactly 0.1 is
    // still outside.
    const Case cases[] = {
        {{0.0999f, 0, 0}, true},
        {{0, 0, -0.0999f}, true},
        {{0.07f, 5, 0.07f}, true},
        {{0.1f, 0, 0}, false},
        {{0.08f, 0, 0.08f}, false},
        {{0.5f, 0, 0}, false},
    };
    // At the origin, so that the offsets are the distances as they stand.
    character->SeatTransform()->SetPosition({0, 0, 0});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.offset.x);
        SCOPED_TRACE(c.offset.z);
        character->stateRequests.clear();
        ended = false;
        // Placed before the state is built, so a single step decides the case.
        character->SitAt(c.offset);
        Build();
        state->FixedUpdate();
        EXPECT_EQ(character->stateRequests,
                  c.arrives ? std::vector{CharacterStateType::Unlocking} : std::vector<CharacterStateType>{});
        state.reset();
    }
}

TEST_F(ApproachTerminalStateTest, ASeatNotReachedWithinFiveSecondsGivesTheCharacterBack) {
    Build();
    const int steps = static_cast<int>(CharacterApproachTerminalState::RESET_STATE_TIME / StepTime());
    for (int i = 0; i < steps - 2; ++i) state->FixedUpdate();
    EXPECT_TRUE(character->stateRequests.empty());
    for (int i = 0; i < 4 && character->stateRequests.empty(); ++i) state->FixedUpdate();
    EXPECT_EQ(character->stateRequests, std::vector{CharacterStateType::Default});
    // The limit has to be exceeded, not just reached, before the state gives up.
    EXPECT_GT(state->TimeElapsed(), CharacterApproachTerminalState::RESET_STATE_TIME);
}

// Arriving on the very step whose time passes the limit once replaced the unlocking at once.
TEST_F(ApproachTerminalStateTest, ArrivingOnTheLastStepLeavesTheUnlockingStanding) {
    // The loop below stops where one more step would pass the limit, so arrival and timeout fall
    // on the same step.
    Build();
    while (state->TimeElapsed() + StepTime() <= CharacterApproachTerminalState::RESET_STATE_TIME) state->FixedUpdate();
    ASSERT_TRUE(character->stateRequests.empty());
    character->SitAt();
    state->FixedUpdate();
    // A single request shows that arrival wins and that no Default follows it in the same step.
    EXPECT_EQ(character->stateRequests, std::vector{CharacterStateType::Unlocking});
}

TEST_F(ApproachTerminalStateTest, AStateStillSteppedAfterItsChangeWasRefusedGivesTheCharacterBack) {
    // Without this callback nobody ends the state after its request, just as if the change had
    // been refused.
    character->onSetState = nullptr;
    Build();
    character->SitAt();
    state->FixedUpdate();
    // The character is still on the seat, but the state does not ask for Unlocking again. It falls
    // back to Default, so the character is not held there.
    state->FixedUpdate();
    EXPECT_EQ(character->stateRequests, (std::vector{CharacterStateType::Unlocking, CharacterStateType::Default}));
}

TEST_F(ApproachTerminalStateTest, ATerminalWithoutASeatGivesTheCharacterBackAtOnce) {
    character->hasSeat = false;
    Build();
    state->FixedUpdate();
    EXPECT_EQ(character->stateRequests, std::vector{CharacterStateType::Default});
    EXPECT_TRUE(character->moveTargets.empty());
    // The request for Default already ended the state through the callback. Neither that nor this
    // second call may return a seat, as none was rented.
    state->End();
    EXPECT_TRUE(character->returnedSeats.empty());
}

}  // namespace
