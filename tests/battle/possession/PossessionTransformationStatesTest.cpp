/*
 * Checks the states that turn a character into a killer or a mimic and the offensive that arms the
 * mimic. Each test makes a fake character with a role, gives it the body flags it needs, enters
 * the state and reads the recorded sequences, items and state requests. Those sequences last about
 * a second, and most of the states checked go on to Default when theirs ends. Several tests
 * interrupt a state halfway, since a sequence that ends late must not disturb the state that
 * followed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/battle/states/StatesFakeCharacter.h"
#include "tests/testing/EngineFixture.h"

namespace {

using namespace Orvik::Battle;
using Orvik::Testing::StatesFakeCharacter;
using Role = Orvik::MasterData::InGameCharacterRole;
using Strings = std::vector<std::string>;

class PossessionTransformationTest : public Orvik::Testing::EngineFixture {
protected:
    void TearDown() override {
        character.reset();
        EngineFixture::TearDown();
    }
    // Replaces the character of an earlier call, so a reference from that call must not be used
    // any more. The Default entered here is the first entry in the character's state requests.
    StatesFakeCharacter& Make(Role role) {
        character = std::make_unique<StatesFakeCharacter>();
        character->role = role;
        character->SetState(CharacterStateType::Default);
        return *character;
    }
    void RunSeconds(float seconds) { RunFrames(static_cast<int>(seconds * 60.0f + 0.5f)); }

    std::unique_ptr<StatesFakeCharacter> character;
};

TEST_F(PossessionTransformationTest, EachBodyPlaysItsTransformationAndOnlyTheNewCharacterLeavesByItself) {
    struct Case {
        const char* name;
        Role role;
        bool killerBody, immortalBody, survivorBody;
        Strings played;
        CharacterStateType after;
    } cases[] = {
        // The killer waits for the host to move it into Possessing.
        {"killer", Role::Killer, true, false, false, {"KillerTransformation"}, CharacterStateType::KillerTransformation},
        {"immortal killer", Role::ImmortalKiller, false, true, false, {"ImmortalKillerTransformation"},
         CharacterStateType::Default},
        {"mimic survivor", Role::MimicSurvivor, false, false, true, {"MimicPossession"}, CharacterStateType::Default},
        {"survivor that is no mimic", Role::Survivor, false, false, true, {}, CharacterStateType::Default},
        {"mob", Role::Mob, false, false, false, {}, CharacterStateType::Default},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& self = Make(c.role);
        self.killerBody = c.killerBody;
        self.immortalKillerBody = c.immortalBody;
        self.survivorBody = c.survivorBody;
        // Only the killer's sequence is set to end quietly when it is cancelled.
        self.sequencesEndQuietly = c.killerBody;
        self.SetState(CharacterStateType::KillerTransformation);
        EXPECT_EQ(self.bodySequences, c.played);
        if (!c.played.empty()) {
            auto* state = self.machine->CurrentState();
            EXPECT_TRUE(state->Invincible());
            EXPECT_FALSE(state->CanAim());
            self.machine->UpdateLogic(0.02f);
            EXPECT_EQ(self.stills, 1);
            // Checks at 0.9 s and 1.1 s enclose the end of the sequence.
            RunSeconds(0.9f);
            EXPECT_EQ(self.StateType(), CharacterStateType::KillerTransformation);
            RunSeconds(0.2f);
            EXPECT_EQ(self.bodySequenceEnds, Strings{c.played[0] + " done"});
            // One more second gives a late change of state time to show. The killer is still in
            // KillerTransformation after it.
            RunSeconds(1.0f);
        }
        EXPECT_EQ(self.StateType(), c.after);
    }
}

TEST_F(PossessionTransformationTest, ATransformationLeftEarlyChangesNothingAfterwards) {
    auto& self = Make(Role::ImmortalKiller);
    self.immortalKillerBody = true;
    self.SetState(CharacterStateType::KillerTransformation);
    // The sequence is cut at half its length, and the second that follows runs past its normal
    // end.
    RunSeconds(0.5f);
    self.SetState(CharacterStateType::Dead);
    RunSeconds(1.0f);
    EXPECT_EQ(self.bodySequenceEnds, Strings{"ImmortalKillerTransformation cancelled"});
    EXPECT_EQ(self.StateType(), CharacterStateType::Dead);
}

// The stun pose is ended on leaving the state, not on entering it, and only for a character that
// has a stun body.
TEST_F(PossessionTransformationTest, AStunnedCharacterLeavesTheTransformationWithItsStunPoseEnded) {
    for (bool stunBody : {true, false}) {
        SCOPED_TRACE(stunBody ? "stun body" : "no stun body");
        auto& self = Make(Role::Killer);
        self.killerBody = true;
        self.stunBody = stunBody;
        self.SetState(CharacterStateType::KillerTransformation);
        EXPECT_EQ(self.stunEnds, 0);
        self.SetState(CharacterStateType::Possessing);
        EXPECT_EQ(self.stunEnds, stunBody ? 1 : 0);
    }
}

TEST_F(PossessionTransformationTest, TheOffensiveEquipsTheMimicWeaponAndEndsInDefault) {
    auto& self = Make(Role::MimicSurvivor);
    self.survivorBody = true;
    self.mimicWeaponItem = "mimic-weapon-1";
    self.SetState(CharacterStateType::Offensive);
    auto* state = self.machine->CurrentState();
    ASSERT_EQ(state->Type(), CharacterStateType::Offensive);
    EXPECT_TRUE(state->Invincible());
    EXPECT_FALSE(state->CanAim());
    EXPECT_EQ(self.offensives, 1);
    // Entering the state is enough to equip the weapon: no frame has run yet.
    EXPECT_EQ(self.changedItems, Strings{"mimic-weapon-1"});
    EXPECT_EQ(self.bodySequences, Strings{"SetOffensive"});
    // Not driven by input meanwhile.
    self.machine->UpdateLogic(0.02f);
    EXPECT_EQ(self.stills + self.moves, 0);
    RunSeconds(1.1f);
    EXPECT_EQ(self.StateType(), CharacterStateType::Default);
    // The offensive is counted once on entry and not again when its sequence ends.
    EXPECT_EQ(self.offensives, 1);
}

// Without the weapon the state stops before the offensive is counted. Without a survivor body it
// is counted, but no item is changed and no sequence plays. Both rows are back in Default before
// SetState returns.
TEST_F(PossessionTransformationTest, TheOffensiveWithoutTheWeaponOrASurvivorBodyEndsAtOnce) {
    struct Case {
        const char* name;
        bool weapon, survivorBody;
        int offensives;
    } cases[] = {
        {"no mimic weapon", false, true, 0},
        {"no survivor body", true, false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& self = Make(Role::MimicSurvivor);
        self.survivorBody = c.survivorBody;
        if (c.weapon) self.mimicWeaponItem = "mimic-weapon-1";
        self.SetState(CharacterStateType::Offensive);
        EXPECT_EQ(self.StateType(), CharacterStateType::Default);
        EXPECT_EQ(self.offensives, c.offensives);
        EXPECT_TRUE(self.changedItems.empty());
        EXPECT_TRUE(self.bodySequences.empty());
    }
}

TEST_F(PossessionTransformationTest, AStateThatReplacedTheOffensiveKeepsItsPlace) {
    // The mimic goes down while its offensive timeline plays: its release runs to the end.
    auto& self = Make(Role::MimicSurvivor);
    self.survivorBody = true;
    self.mimicWeaponItem = "mimic-weapon-1";
    self.SetState(CharacterStateType::Offensive);
    RunSeconds(0.5f);
    self.SetState(CharacterStateType::ReleasePossession);
    EXPECT_EQ(self.StateType(), CharacterStateType::ReleasePossession);
    // One second has now passed since the offensive began, about when its own sequence would have
    // ended, and the release begun at 0.5 s still holds.
    RunSeconds(0.5f);
    EXPECT_EQ(self.StateType(), CharacterStateType::ReleasePossession);
    // The release is now 1.1 s old and has ended by itself.
    RunSeconds(0.6f);
    EXPECT_EQ(self.bodySequenceEnds, (Strings{"SetOffensive cancelled", "SurvivorReleasePossession done"}));
    EXPECT_EQ(self.StateType(), CharacterStateType::Default);
    // A single Default follows the release. A second one would mean that the cancelled offensive
    // had also asked for it.
    EXPECT_EQ(self.stateRequests, (std::vector{CharacterStateType::Default, CharacterStateType::Offensive,
                                               CharacterStateType::ReleasePossession, CharacterStateType::Default}));
}

}  // namespace
