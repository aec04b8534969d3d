#include <gtest/gtest.h>

#include <vector>

#include "platform/core/GameObject.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/character/InGameCharacterInput.h"
#include "src/battle/world/ai/CharacterBrain.h"
#include "tests/testing/EngineFixture.h"

namespace {

using namespace Orvik::Battle;

class CharacterBrainTest : public Orvik::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        character = Platform::Core::GameObject::Create("Bot")->AddComponent<CharacterBehaviour>();
        brain = Platform::Core::GameObject::Create("Brain")->AddComponent<CharacterBrain>();
    }
    // A step of `steps` fixed steps that counts the inputs it writes under its index.
    CharacterBrainStep CountingStep(int index, int steps) {
        CharacterBrainStep step;
        step.fixedSteps = steps;
        step.input = [this, index](InGameCharacterInput& input) {
            EXPECT_EQ(input.LStickY, 0.0f) << "the record is reset after each step";
            input.LStickY = 1.0f;
            ++written[index];
        };
        return step;
    }
    CharacterBehaviour* character = nullptr;
    CharacterBrain* brain = nullptr;
    std::vector<int> written = std::vector<int>(2, 0);
};

TEST_F(CharacterBrainTest, ThinkingStartsAndStopsThroughTheBrainsQueue) {
    brain->Attach(character);
    brain->StartThinking();
    EXPECT_FALSE(brain->Thinking());
    auto idle = brain->WaitForQueueCompleted();
    EXPECT_TRUE(RunUntil([&] { return idle.IsCompleted(); }, 10));
    EXPECT_TRUE(brain->Thinking());
    brain->StopThinking();
    RunFrames(2);
    EXPECT_FALSE(brain->Thinking());
}

TEST_F(CharacterBrainTest, ThePlanIsPlayedStepByStepWhileThinking) {
    brain->plan = {CountingStep(0, 3), CountingStep(1, 2)};
    brain->Attach(character);
    RunFrames(10);
    EXPECT_EQ(written, (std::vector<int>{0, 0})) << "nothing before thinking";
    brain->StartThinking();
    EXPECT_TRUE(RunUntil([&] { return brain->Finished(); }, 60));
    EXPECT_EQ(written, (std::vector<int>{3, 2}));
    RunFrames(10);
    EXPECT_EQ(written, (std::vector<int>{3, 2})) << "a finished plan stays finished";
}

TEST_F(CharacterBrainTest, StoppingHaltsThePlanAndStartingAgainReplaysIt) {
    brain->plan = {CountingStep(0, 1000)};
    brain->Attach(character);
    brain->StartThinking();
    RunFrames(5);
    brain->StopThinking();
    RunFrames(2);
    const int before = written[0];
    EXPECT_GT(before, 0);
    RunFrames(10);
    EXPECT_EQ(written[0], before);
    brain->StartThinking();
    RunFrames(5);
    EXPECT_GT(written[0], before);
    EXPECT_EQ(brain->CurrentStep(), 0u);
}

TEST_F(CharacterBrainTest, ABrainWithoutACharacterDoesNothing) {
    brain->plan = {CountingStep(0, 1)};
    brain->StartThinking();
    RunFrames(10);
    EXPECT_EQ(written[0], 0);
    EXPECT_FALSE(brain->Finished());
}

TEST_F(CharacterBrainTest, TheApproachingCandidateIsKeptUntilItGoes) {
    auto* other = Platform::Core::GameObject::Create("Other")->AddComponent<CharacterBehaviour>();
    brain->SetApproachingCandidate(other);
    EXPECT_EQ(brain->ApproachingCandidate(), other);
    Platform::Core::Object::Destroy(other->gameObject());
    RunFrames(1);
    EXPECT_EQ(brain->ApproachingCandidate(), nullptr);
}

}  // namespace
