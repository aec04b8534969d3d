/*
 * Checks the state that holds a character in place while its timeline animation plays, and that
 * asks for Default once the animation ends, fails or turns out not to exist. The state runs
 * without a machine, so its requests are only recorded in the fake. The tests decide through the
 * fake's animation source when and how a timeline ends.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "src/battle/character/CharacterActiveSkillTimelineState.h"
#include "tests/battle/skillstates/SkillStatesFakeCharacter.h"
#include "tests/testing/EngineFixture.h"

namespace {

using namespace Orvik::Battle;
using Orvik::Testing::SkillStatesFakeCharacter;
using BodyKind = SkillStatesFakeCharacter::BodyKind;

class TimelineStateTest : public Orvik::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        character = std::make_unique<SkillStatesFakeCharacter>();
    }
    void TearDown() override {
        if (state) state->End();
        state.reset();
        character.reset();
        EngineFixture::TearDown();
    }
    void StartState() {
        state = std::make_unique<CharacterActiveSkillTimelineState>(*character);
        state->Start();
    }

    std::unique_ptr<SkillStatesFakeCharacter> character;
    std::unique_ptr<CharacterActiveSkillTimelineState> state;
};

TEST_F(TimelineStateTest, TheBodyIsLeftAloneUntilItsTimelineEndsThenTheCharacterIsBackInDefault) {
    struct Case {
        BodyKind body;
        int survivorAnimations;
        int immortalAnimations;
        bool waits;
    };
    // A body of kind Other has no timeline, so its request for Default must be there right after
    // Start, before a frame has run.
    const Case cases[] = {
        {BodyKind::Survivor, 1, 0, true},
        {BodyKind::ImmortalKiller, 0, 1, true},
        {BodyKind::Other, 0, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.body));
        character = std::make_unique<SkillStatesFakeCharacter>();
        character->body = c.body;
        StartState();
        EXPECT_EQ(character->survivorAnimations, c.survivorAnimations);
        EXPECT_EQ(character->immortalAnimations, c.immortalAnimations);
        if (c.waits) {
            // The stick is pushed for ten frames, so a move count of 0 shows that input is ignored
            // and not merely absent.
            character->input.LStickY = 1.0f;
            for (int i = 0; i < 10; ++i) {
                state->FixedUpdate();
                state->AfterInputUpdate(1.0f / 60.0f);
                RunFrames(1);
            }
            EXPECT_EQ(character->moves, 0);
            EXPECT_TRUE(character->stateRequests.empty());
            character->animation.TrySetResult();
            RunFrames(1);
        }
        EXPECT_EQ(character->stateRequests, std::vector{CharacterStateType::Default});
        state->End();
        // Destroyed before the next row replaces the character the state was built on.
        state.reset();
    }
}

// A failed timeline used to hold the character, and the host waiting for it, for good.
TEST_F(TimelineStateTest, AFailedTimelineGivesTheCharacterBack) {
    StartState();
    // An exception in the animation must lead to the same single request as a normal end.
    character->animation.TrySetException(std::runtime_error("timeline lost"));
    RunFrames(1);
    EXPECT_EQ(character->stateRequests, std::vector{CharacterStateType::Default});
}

TEST_F(TimelineStateTest, ACutOffTimelineAsksForNothing) {
    StartState();
    state->End();
    // The animation completes after End. A request for Default now would pull the character out of
    // whatever state had replaced this one.
    character->animation.TrySetResult();
    RunFrames(2);
    EXPECT_TRUE(character->stateRequests.empty());
    // With the pointer empty, TearDown does not call End again.
    state.reset();
}

}  // namespace
