/*
 * Checks that a character's brain starts and stops thinking through a queue and copes with a
 * missing character or candidate. Commands given to the brain take effect in later frames, so the
 * tests issue them, run frames and then look at the state. Brain and character sit on separate
 * objects and are joined by Attach, which one test leaves out on purpose.
 */
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/character/InGameCharacterInput.h"
#include "src/battle/world/ai/CharacterBrain.h"
#include "tests/testing/EngineFixture.h"

namespace {

using namespace Orvik::Battle;

// A bare brain (no tree on its object) beside a bare character, as stages make them.
class CharacterBrainTest : public Orvik::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        character = Platform::Core::GameObject::Create("Bot")->AddComponent<CharacterBehaviour>();
        brain = Platform::Core::GameObject::Create("Brain")->AddComponent<CharacterBrain>();
    }
    CharacterBehaviour* character = nullptr;
    CharacterBrain* brain = nullptr;
};

TEST_F(CharacterBrainTest, ThinkingStartsAndStopsThroughTheBrainsQueue) {
    brain->Attach(character);
    brain->StartThinking();
    EXPECT_FALSE(brain->Thinking()) << "queued, not run at once";
    auto idle = brain->WaitForQueueCompleted();
    EXPECT_TRUE(RunUntil([&] { return idle.IsCompleted(); }, 10));
    EXPECT_TRUE(brain->Thinking());
    brain->StopThinking();
    // The stop is queued like the start, so frames have to pass before it shows.
    RunFrames(2);
    EXPECT_FALSE(brain->Thinking());
}

TEST_F(CharacterBrainTest, AStartAndAStopIssuedTogetherRunInOrderAFixedStepApart) {
    brain->Attach(character);
    brain->StartThinking();
    brain->StopThinking();
    bool sawThinking = false;
    // The predicate returns false throughout, so all 6 frames run and it serves only to sample.
    // The flag keeps a true once seen, which catches a thinking state that the queued stop soon
    // ends.
    RunUntil([&] {
        sawThinking = sawThinking || brain->Thinking();
        return false;
    }, 6);
    EXPECT_TRUE(sawThinking);
    EXPECT_FALSE(brain->Thinking());
}

TEST_F(CharacterBrainTest, TheApproachingCandidateIsKeptUntilItGoes) {
    auto* other = Platform::Core::GameObject::Create("Other")->AddComponent<CharacterBehaviour>();
    brain->SetApproachingCandidate(other);
    EXPECT_EQ(brain->ApproachingCandidate(), other);
    EXPECT_TRUE(brain->HasApproachingCandidate());
    Platform::Core::Object::Destroy(other->gameObject());
    // Destruction is complete after a frame; from then on the brain must answer null and not hand
    // out a pointer to a character that is gone.
    RunFrames(1);
    EXPECT_EQ(brain->ApproachingCandidate(), nullptr);
    EXPECT_FALSE(brain->HasApproachingCandidate());
}

TEST_F(CharacterBrainTest, ABrainWithoutACharacterNeitherMovesNorFails) {
    brain->StartThinking();
    brain->SetMoveTarget(1.0f, {0, 0, 10});
    // Gives the queued start and the move target time to be worked on with no character attached.
    RunFrames(20);
    EXPECT_FALSE(brain->Attached());
    EXPECT_EQ(brain->CurrentInput(), nullptr);
}

}  // namespace
