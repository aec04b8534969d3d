/*
 * Drives CharacterSkillAttackState on its own, against a fake character that records what the
 * state asks of it. On the controlling peer the sequence looks up and loads the skill's weapon,
 * equips it, pulls the trigger and plays the motion, then waits for both the motion's end and the
 * trigger's release before it restores the held item and asks for Default. The tests complete the
 * load and the animation by hand, so each wait can be held open or passed in a chosen order. No
 * machine replaces the state here, so whoever starts it must also end it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "src/battle/character/CharacterSkillAttackState.h"
#include "src/masterdata/MedicalKitMasterData.h"
#include "tests/battle/skillstates/SkillStatesFakeCharacter.h"
#include "tests/testing/EngineFixture.h"

namespace {

using namespace Orvik::Battle;
using Orvik::Testing::SkillStatesFakeCharacter;
using BodyKind = SkillStatesFakeCharacter::BodyKind;

class SkillAttackStateTest : public Orvik::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        character = std::make_unique<SkillStatesFakeCharacter>();
    }
    void TearDown() override {
        // The state is ended and destroyed before the character it was built on. A test that has
        // already ended its state resets the pointer, which skips this call.
        if (state) state->End();
        state.reset();
        character.reset();
        EngineFixture::TearDown();
    }
    void StartState() {
        state = std::make_unique<CharacterSkillAttackState>(*character);
        state->Start();
    }
    // A frame with its fixed step, as the character runs them; a state it asked to leave is
    // stepped no more, as the machine would have replaced it.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            if (character->stateRequests.empty()) state->FixedUpdate();
            // Frames go on after a request too, so that a second request or a late item change
            // would still show up in the records.
            RunFrames(1);
        }
    }
    // Sends both edges with no frame between them, so the tests that use it also show that the
    // shortest tap counts as a release.
    void PressAndRelease() {
        character->triggerRequest.OnNext(true);
        character->triggerRequest.OnNext(false);
    }

    std::unique_ptr<SkillStatesFakeCharacter> character;
    std::unique_ptr<CharacterSkillAttackState> state;
};

TEST_F(SkillAttackStateTest, TheControllingPeerEquipsAOneUseWeaponAndGoesBackToItsItemOnceMotionAndTriggerEnd) {
    character->skillAttackWeaponMasterId = "skill-weapon";
    StartState();
    // The id is changed after Start: the state must keep the one it read at the start, so that a
    // change midway cannot mix two weapons in one attack.
    character->skillAttackWeaponMasterId = "changed-later";
    EXPECT_EQ(state->WeaponMasterDataId, "skill-weapon");
    ASSERT_EQ(character->lookedUp, std::vector<std::string>{"skill-weapon"});
    ASSERT_EQ(character->loadedWeapons.size(), 1u);
    // The weapon is loaded with one use left out of one, which limits the skill to a single
    // attack.
    EXPECT_EQ(character->loadedWeapons[0]->UseCount(), 1);
    EXPECT_EQ(character->loadedWeapons[0]->MaxUseCount(), 1);
    // Nothing is equipped or pulled before the load ends.
    EXPECT_TRUE(character->currentWeapons.empty());
    EXPECT_TRUE(character->triggers.empty());

    // Completing the load is what lets the sequence go on to equip and pull; the frame in Step
    // gives it room to do so.
    character->weaponLoad.TrySetResult();
    Step();
    ASSERT_EQ(character->currentWeapons.size(), 1u);
    // Compares pointers: the loaded instance itself must be equipped, not an equal copy.
    EXPECT_EQ(character->currentWeapons[0], character->loadedWeapons[0].get());
    EXPECT_EQ(character->triggers, std::vector<bool>{true});
    EXPECT_EQ(character->survivorAnimations, 1);

    // The trigger released while the motion still plays: the state waits for the motion.
    PressAndRelease();
    Step(3);
    EXPECT_TRUE(character->changedItems.empty());
    EXPECT_TRUE(character->stateRequests.empty());

    character->animation.TrySetResult();
    // Motion and release have now both come. The lists are compared whole, so a second item change
    // or a second request for Default would fail the test.
    Step(2);
    EXPECT_TRUE(state->IsCompleted());
    EXPECT_EQ(character->changedItems, std::vector<std::string>{"held-item"});
    EXPECT_EQ(character->stateRequests, std::vector{CharacterStateType::Default});
}

TEST_F(SkillAttackStateTest, AMotionThatEndsFirstStillWaitsForTheTriggerRelease) {
    // With the load completed before the start, only the motion and the trigger are left to wait
    // for.
    character->weaponLoad.TrySetResult();
    StartState();
    character->animation.TrySetResult();
    character->triggerRequest.OnNext(true);
    // The motion is over but the trigger is still held, so five steps must bring no progress.
    Step(5);
    EXPECT_FALSE(state->IsCompleted());
    EXPECT_TRUE(character->stateRequests.empty());
    character->triggerRequest.OnNext(false);
    Step(2);
    EXPECT_EQ(character->changedItems, std::vector<std::string>{"held-item"});
    EXPECT_EQ(character->stateRequests, std::vector{CharacterStateType::Default});
}

TEST_F(SkillAttackStateTest, AnotherPeerLoadsAndPullsNothingButWaitsForMotionAndRelease) {
    // Without control the state skips lookup, load and trigger, but still plays the motion and
    // restores the item after the same two waits. weaponLoad stays pending for the whole test, so
    // a wait for it on this path would keep the last two expectations from being met.
    character->controlEnabled = false;
    StartState();
    EXPECT_TRUE(character->lookedUp.empty());
    EXPECT_TRUE(character->loadedWeapons.empty());
    EXPECT_TRUE(character->triggers.empty());
    EXPECT_EQ(character->survivorAnimations, 1);
    character->animation.TrySetResult();
    Step(3);
    EXPECT_TRUE(character->stateRequests.empty());
    PressAndRelease();
    Step(2);
    EXPECT_EQ(character->changedItems, std::vector<std::string>{"held-item"});
    EXPECT_EQ(character->stateRequests, std::vector{CharacterStateType::Default});
}

TEST_F(SkillAttackStateTest, OnlyTheAttackMotionPlaysTheBodysSkillAnimation) {
    struct Case {
        ActiveSkillMotionType motion;
        BodyKind body;
        int survivorAnimations;
        int immortalAnimations;
    };
    // AttackSkill with a Survivor body expects the counts 1 and 0, with ImmortalKiller 0 and 1,
    // and with Other 0 and 0. The other motions play nothing, whatever body their row has, yet
    // each row must still end in one request for Default.
    const Case cases[] = {
        {ActiveSkillMotionType::None, BodyKind::Survivor, 0, 0},
        {ActiveSkillMotionType::SkillMotion, BodyKind::Survivor, 0, 0},
        {ActiveSkillMotionType::ApproachTerminal, BodyKind::Survivor, 0, 0},
        {ActiveSkillMotionType::BeforeTimeline, BodyKind::ImmortalKiller, 0, 0},
        {ActiveSkillMotionType::AfterTimeline, BodyKind::ImmortalKiller, 0, 0},
        {ActiveSkillMotionType::AttackSkill, BodyKind::Survivor, 1, 0},
        {ActiveSkillMotionType::AttackSkill, BodyKind::ImmortalKiller, 0, 1},
        {ActiveSkillMotionType::AttackSkill, BodyKind::Other, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.motion));
        SCOPED_TRACE(static_cast<int>(c.body));
        // A new character for each row starts with fresh counters and empty records, so one row's
        // animations cannot leak into the next.
        character = std::make_unique<SkillStatesFakeCharacter>();
        character->motionType = c.motion;
        character->body = c.body;
        character->weaponLoad.TrySetResult();
        character->animation.TrySetResult();
        StartState();
        PressAndRelease();
        Step(2);
        EXPECT_EQ(character->survivorAnimations, c.survivorAnimations);
        EXPECT_EQ(character->immortalAnimations, c.immortalAnimations);
        EXPECT_EQ(character->stateRequests, std::vector{CharacterStateType::Default});
        // The state has to be gone before the next row replaces the character it refers to.
        state->End();
        state.reset();
    }
}

// A failed sequence used to leave the character in the skill attack for good.
TEST_F(SkillAttackStateTest, AFailedSequenceGivesTheCharacterBackWithTheItemItHeld) {
    struct Case {
        const char* name;
        std::string weaponId;
        ActiveSkillMotionType motion;
        bool restoresItem;  // the skill's weapon was already in the character's hands
    };
    // The rows fail at different depths. The first two fail before anything is equipped, so there
    // is nothing to restore and changedItems stays empty. The third has a valid weapon and fails
    // only at the motion, after equipping, so "held-item" must come back.
    const Case cases[] = {
        {"weapon id missing from the item data", "missing", ActiveSkillMotionType::AttackSkill, false},
        {"item that is no weapon", "kit", ActiveSkillMotionType::AttackSkill, false},
        {"motion outside the known ones", "skill-weapon", static_cast<ActiveSkillMotionType>(99), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        character = std::make_unique<SkillStatesFakeCharacter>();
        character->items["kit"] = std::make_shared<Orvik::MasterData::MedicalKitMasterData>();
        character->skillAttackWeaponMasterId = c.weaponId;
        character->motionType = c.motion;
        character->weaponLoad.TrySetResult();
        StartState();
        // Neither the animation nor the trigger release has been sent, so a request for Default
        // can only come from the failure, not from the normal ending.
        Step(2);
        EXPECT_TRUE(state->IsFailed());
        EXPECT_FALSE(state->IsCompleted());
        EXPECT_EQ(character->stateRequests, std::vector{CharacterStateType::Default});
        EXPECT_EQ(character->changedItems,
                  c.restoresItem ? std::vector<std::string>{"held-item"} : std::vector<std::string>{});
        state->End();
        state.reset();
    }
}

TEST_F(SkillAttackStateTest, AnEndedStateChangesNothingWhenItsSequenceFinishesLater) {
    StartState();
    // Ends the state while its load is still pending. Everything the sequence was waiting for then
    // arrives late and must have no effect, because another state may own the character by then.
    state->End();
    character->weaponLoad.TrySetResult();
    character->animation.TrySetResult();
    PressAndRelease();
    // Plain frames instead of Step, as an ended state must not be updated again.
    RunFrames(3);
    EXPECT_TRUE(character->currentWeapons.empty());
    EXPECT_TRUE(character->triggers.empty());
    EXPECT_TRUE(character->changedItems.empty());
    EXPECT_TRUE(character->stateRequests.empty());
    // Dropping the state here keeps TearDown from calling End a second time.
    state.reset();
}

TEST_F(SkillAttackStateTest, TheCharacterWalksOnWithOnlyTheAttackPress) {
    StartState();
    // A reference to the character's own input, so the presses set below are what the next
    // AfterInputUpdate reads.
    auto& buttons = character->input.Buttons;
    for (bool attack : {true, false}) {
        SCOPED_TRACE(attack);
        buttons.SetJumpPressed(true);
        buttons.SetContextualPressed(true);
        buttons.SetSkillPressed(true);
        buttons.SetAttackPressed(attack);
        const int movesBefore = character->moves;
        state->AfterInputUpdate(1.0f / 60.0f);
        EXPECT_EQ(character->moves, movesBefore + 1);
        // Jump, contextual and skill are pressed in both rounds, yet the move receives Attack
        // alone or None: the state filters the buttons but still moves the character once per
        // input update.
        EXPECT_EQ(character->movedButtons, attack ? ButtonActionType::Attack : ButtonActionType::None);
    }
}

}  // namespace
