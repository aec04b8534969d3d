/*
 * Runs the skill states inside a real CharacterBehaviourStateMachine, so that building, replacing
 * and refusing a state is checked together with the requests the states make themselves. One fake
 * object serves both as the machine's context and as the skill states' context, and a request from
 * the second side is routed straight back into the machine. Each test enters Default first, then
 * changes state by hand or lets fixed updates do it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "src/battle/character/CharacterBehaviourStateMachine.h"
#include "tests/battle/skillstates/SkillStatesFakeCharacter.h"
#include "tests/battle/states/StatesFakeCharacter.h"
#include "tests/testing/EngineFixture.h"

namespace {

using namespace Orvik::Battle;
using Kind = ContextualTargetKind;

// One character seen through the machine's context and through the skill-state context; the
// skill states' changes go to the machine as the character's own do.
class SkillStatesMachineCharacter : public Orvik::Testing::StatesFakeCharacter,
                                    public Orvik::Testing::SkillStatesFakeCharacter {
public:
    SkillStatesMachineCharacter() {
        // The lambda captures this, so the object must stay at one address; the fixture keeps it
        // behind a unique_ptr.
        onSetState = [this](CharacterStateType type) { machine->SetState(*this, type); };
    }
    void Change(CharacterStateType type) { machine->SetState(*this, type); }
    CharacterStateType Current() const { return machine->CurrentStateType(); }
    // Holds the requests made by the states, not the changes a test makes through Change, so a
    // test can tell the two apart.
    std::vector<CharacterStateType>& SkillRequests() { return SkillStatesFakeCharacter::stateRequests; }
};

class SkillStatesMachineTest : public Orvik::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        character = std::make_unique<SkillStatesMachineCharacter>();
        character->Change(CharacterStateType::Default);
    }
    void TearDown() override {
        character.reset();
        EngineFixture::TearDown();
    }
    std::unique_ptr<SkillStatesMachineCharacter> character;
};

TEST_F(SkillStatesMachineTest, TheMachineBuildsTheFourStatesForACharacterWithASkillStateSide) {
    character->targetKind = Kind::LockDeviceTerminal;
    for (auto type : {CharacterStateType::SkillAttack, CharacterStateType::ActiveSkillTimeline,
                      CharacterStateType::ApproachTerminal, CharacterStateType::ApproachTerminalAndInvokeActiveSkill}) {
        SCOPED_TRACE(static_cast<int>(type));
        character->Change(type);
        EXPECT_EQ(character->Current(), type);
        // Going back to Default ends the state just entered, which makes an approach give its seat
        // back before the next type starts.
        character->Change(CharacterStateType::Default);
    }
    // Both approaches rented a seat and gave it back when they ended.
    EXPECT_EQ(character->rentedFrom.size(), 2u);
    EXPECT_EQ(character->returnedSeats.size(), 2u);
}

TEST_F(SkillStatesMachineTest, AContextWithoutASkillStateSideGetsNoneOfThem) {
    // This fake has only the machine's side. A refused change must leave Default current, without
    // an exception.
    Orvik::Testing::StatesFakeCharacter plain;
    plain.targetKind = Kind::LockDeviceTerminal;
    plain.SetState(CharacterStateType::Default);
    for (auto type : {CharacterStateType::SkillAttack, CharacterStateType::ActiveSkillTimeline,
                      CharacterStateType::ApproachTerminal, CharacterStateType::ApproachTerminalAndInvokeActiveSkill}) {
        plain.SetState(type);
        EXPECT_EQ(plain.StateType(), CharacterStateType::Default);
    }
}

// Without an unlocking state to go to, the seated character must not stay in the approach.
TEST_F(SkillStatesMachineTest, AnApproachWhoseUnlockingIsRefusedEndsInDefault) {
    character->targetKind = Kind::LockDeviceTerminal;
    character->Change(CharacterStateType::ApproachTerminal);
    character->SitAt();
    character->LogicStateMachine().FixedUpdate();
    EXPECT_EQ(character->Current(), CharacterStateType::ApproachTerminal);
    // By the end of this second step both requests have been made, in order: Unlocking, which the
    // machine turns down, then Default as the way out.
    character->LogicStateMachine().FixedUpdate();
    EXPECT_EQ(character->Current(), CharacterStateType::Default);
    EXPECT_EQ(character->SkillRequests(), (std::vector{CharacterStateType::Unlocking, CharacterStateType::Default}));
}

}  // namespace
