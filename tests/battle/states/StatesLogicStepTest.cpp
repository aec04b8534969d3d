/*
 * Checks what one logic step and one fixed step do to a character, and in which order. UpdateLogic
 * applies a stored input and then runs either the state or the navigation agent; FixedUpdate adds
 * sensors, velocity and noise around it, and RemoteControl feeds it from another input. The fake
 * character stays in its default state, so its move counter shows whether the state ran.
 */
#include <gtest/gtest.h>

#include <memory>

#include "src/battle/character/CharacterLogicStep.h"
#include "tests/battle/states/StatesFakeCharacter.h"
#include "tests/testing/EngineFixture.h"

namespace {

using namespace Orvik::Battle;
using Orvik::Testing::StatesFakeCharacter;
using Platform::Math::Vector3;

class StatesLogicStepTest : public Orvik::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        character = std::make_unique<StatesFakeCharacter>();
        character->hasWeapon = false;
        character->SetState(CharacterStateType::Default);
    }
    void TearDown() override {
        character.reset();
        EngineFixture::TearDown();
    }
    std::unique_ptr<StatesFakeCharacter> character;
};

TEST_F(StatesLogicStepTest, TheStateRunsUnlessTheAgentDrivesTheBodyOnTheMesh) {
    struct Case {
        bool agentEnabled;
        bool onMesh;
        int moves;
        int agentSteps;
    };
    // The agent takes over only when both flags hold. With the agent enabled but off the mesh, the
    // state still makes its one move.
    const Case cases[] = {{false, false, 1, 0}, {true, false, 1, 0}, {false, true, 1, 0}, {true, true, 0, 1}};
    for (const auto& c : cases) {
        // The rows share one character, so the counters must start from zero for each of them.
        character->moves = 0;
        character->agentSteps = 0;
        character->agentEnabled = c.agentEnabled;
        character->agentOnMesh = c.onMesh;
        CharacterLogicStep::UpdateLogic(*character, 0.02f);
        EXPECT_EQ(character->moves, c.moves) << c.agentEnabled << c.onMesh;
        EXPECT_EQ(character->agentSteps, c.agentSteps) << c.agentEnabled << c.onMesh;
    }
}

TEST_F(StatesLogicStepTest, AStoredInputIsAppliedOnceBeforeTheState) {
    character->hasInput = true;
    CharacterLogicStep::UpdateLogic(*character, 0.02f);
    // The first step has to clear the stored input, or this one would apply it again and the count
    // would be 2.
    CharacterLogicStep::UpdateLogic(*character, 0.02f);
    EXPECT_EQ(character->appliedInputs, 1);
    EXPECT_FALSE(character->hasInput);
}

TEST_F(StatesLogicStepTest, AnExclusiveBodyActionTakesStickAndButtonsAway) {
    character->exclusiveAction = true;
    character->input.LStickX = 0.7f;
    character->input.LStickY = -0.3f;
    character->input.Buttons.SetJumpPressed(true);
    character->input.Buttons.SetAttackPressed(true);
    CharacterLogicStep::UpdateLogic(*character, 0.02f);
    EXPECT_EQ(character->input.LStickX, 0.0f);
    EXPECT_EQ(character->input.LStickY, 0.0f);
    // The move itself must not carry the jump, so clearing the buttons after the state had run
    // would be too late.
    EXPECT_FALSE(character->movedJump);
    EXPECT_EQ(character->input.Buttons.Bits, ButtonActionType::None);
}

TEST_F(StatesLogicStepTest, TheFixedStepDoesNothingBeforeInitialisation) {
    character->initialized = false;
    character->noise = 0.5f;
    CharacterLogicStep::FixedUpdate(*character, 0.1f);
    // An initialised step of 0.1 s would have lowered the noise from 0.5 to 0.4 and counted a
    // sensor step.
    EXPECT_EQ(character->sensorSteps, 0);
    EXPECT_EQ(character->noise, 0.5f);
}

TEST_F(StatesLogicStepTest, TheFixedStepRunsLogicOnlyUnderLocalControl) {
    CharacterLogicStep::FixedUpdate(*character, 0.02f);
    // Sensors step without local control too; only the logic waits for it.
    EXPECT_EQ(character->moves, 0);
    EXPECT_EQ(character->sensorSteps, 1);
    character->controlEnabled = true;
    CharacterLogicStep::FixedUpdate(*character, 0.02f);
    EXPECT_EQ(character->moves, 1);
}

TEST_F(StatesLogicStepTest, TheFixedStepKeepsVelocityNoiseSpeedAndContextualPress) {
    // The two velocities differ in axis and length, so the result shows which source was read: the
    // controller while the agent is disabled, the agent once it is enabled.
    character->controllerVelocity = {1.0f, 0.0f, 0.0f};
    character->agentVelocity = {0.0f, 0.0f, 2.0f};
    character->speedScale = 0.8f;
    character->noise = 0.25f;
    character->input.Buttons.SetContextualPressed(true);
    CharacterLogicStep::FixedUpdate(*character, 0.1f);
    EXPECT_EQ(character->velocity, Vector3(1.0f, 0.0f, 0.0f));
    // Noise falls by one per second: 0.25 less 0.1 is 0.15.
    EXPECT_FLOAT_EQ(character->noise, 0.15f);
    EXPECT_FLOAT_EQ(character->bodySpeedScale, 0.8f);
    EXPECT_TRUE(character->contextualPressed);

    character->agentEnabled = true;
    character->noise = 3.0f;
    CharacterLogicStep::FixedUpdate(*character, 0.1f);
    EXPECT_EQ(character->velocity, Vector3(0.0f, 0.0f, 2.0f));
    // The fall comes before the limit: 3.0 less 0.1 is 2.9, held to 1.0. Limiting first would give
    // 0.9. The next step of 2 s would reach -1.0 and is held at 0.
    EXPECT_FLOAT_EQ(character->noise, 1.0f);
    CharacterLogicStep::FixedUpdate(*character, 2.0f);
    EXPECT_FLOAT_EQ(character->noise, 0.0f);
}

TEST_F(StatesLogicStepTest, RemoteControlCopiesTheBrainsInputRunsLogicAndWritesThePoseBack) {
    InGameCharacterInput brain(nullptr);
    brain.LStickY = 1.0f;
    brain.Position = {9.0f, 9.0f, 9.0f};
    character->position = {1.0f, 2.0f, 3.0f};
    // Without a body nothing is copied, so the stick stays at zero as well as the move count.
    character->hasBody = false;
    CharacterLogicStep::RemoteControl(*character, brain, 0.02f);
    EXPECT_EQ(character->moves, 0);
    EXPECT_EQ(character->input.LStickY, 0.0f);

    character->hasBody = true;
    CharacterLogicStep::RemoteControl(*character, brain, 0.02f);
    EXPECT_EQ(character->moves, 1);
    EXPECT_EQ(character->input.LStickY, 1.0f);
    // The position is the character's own, not the 9, 9, 9 that came in with the copied input.
    EXPECT_EQ(character->input.Position, Vector3(1.0f, 2.0f, 3.0f));
}

}  // namespace
