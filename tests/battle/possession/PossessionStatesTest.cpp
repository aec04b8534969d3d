/*
 * Drives the possession states of a fake character and checks what they do to the character, to
 * its target and to the target's possession timer. The fixture holds a killer whose possession
 * target is a mob. Tests move the killer from state to state with SetState and read the fake's
 * counters and lists, which add up from its construction. Sequences of the fake last about one
 * second, so tests check shortly before and shortly after that mark. Tests that go through a table
 * of cases build a new character for each row, which keeps the counts apart.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "src/battle/character/PossessionTimer.h"
#include "tests/battle/states/StatesFakeCharacter.h"
#include "tests/testing/EngineFixture.h"

namespace {

using namespace Orvik::Battle;
using Orvik::Testing::StatesFakeCharacter;
using Platform::Math::Vector3;
using Role = Orvik::MasterData::InGameCharacterRole;
using Strings = std::vector<std::string>;

// A killer and the mob it possesses, each with its own machine.
class PossessionStatesTest : public Orvik::Testing::EngineFixture {
protected:
    // The mob is made first because the killer takes a plain pointer to it. The killer then enters
    // Default, so the tests start from a running machine.
    void SetUp() override {
        EngineFixture::SetUp();
        mob = std::make_unique<StatesFakeCharacter>();
        mob->role = Role::Mob;
        mob->position = Vector3(3.0f, 0.0f, 4.0f);
        killer = std::make_unique<StatesFakeCharacter>();
        killer->role = Role::Killer;
        killer->killerBody = true;
        killer->sequencesEndQuietly = true;
        killer->possessionTarget = mob.get();
        killer->SetState(CharacterStateType::Default);
    }
    // The killer goes first, as it still points at the mob, and both go before the engine they run
    // on.
    void TearDown() override {
        killer.reset();
        mob.reset();
        EngineFixture::TearDown();
    }
    // Rounds to whole frames at 60 a second. The added half keeps a product just below a whole
    // number from losing a frame, so 0.9 s runs 54 frames.
    void RunSeconds(float seconds) { RunFrames(static_cast<int>(seconds * 60.0f + 0.5f)); }

    std::unique_ptr<StatesFakeCharacter> mob;
    std::unique_ptr<StatesFakeCharacter> killer;
};

TEST_F(PossessionStatesTest, StartPossessionSuspendsTheKillerAndCatchesTheTargetUntilLeft) {
    killer->SetState(CharacterStateType::StartPossession);
    auto* state = killer->machine->CurrentState();
    ASSERT_EQ(state->Type(), CharacterStateType::StartPossession);
    EXPECT_TRUE(state->Invincible());
    EXPECT_FALSE(state->CanAim());
    // The count includes the Default entered in SetUp, so both states together stop the AI once.
    EXPECT_EQ(killer->aiStops, 1);
    EXPECT_TRUE(killer->controlSuspended);
    EXPECT_EQ(killer->bodySequences, Strings{"Possession"});
    EXPECT_EQ(killer->possessionAnimationTarget, static_cast<ICharacterStateContext*>(mob.get()));
    // With control suspended, a logic update keeps the killer still instead of moving it by input.
    killer->machine->UpdateLogic(0.02f);
    EXPECT_EQ(killer->stills, 1);
    EXPECT_EQ(killer->moves, 0);

    // The host moves the killer on before the catch has ended: the catch is cut off.
    killer->SetState(CharacterStateType::Possessing);
    // Control comes back within the state change itself, while the end of the cut-off sequence is
    // looked for only after a frame has run.
    EXPECT_FALSE(killer->controlSuspended);
    RunFrames(1);
    EXPECT_EQ(killer->bodySequenceEnds, Strings{"Possession cancelled"});
}

// The state is entered and control suspended in each row. Only the sequence depends on the role,
// the killer body and the target, and taking away any one of the three is enough to keep it from
// playing.
TEST_F(PossessionStatesTest, OnlyAKillerPlaysTheCatchAndOnlyTowardATargetThatIsThere) {
    struct Case {
        const char* name;
        Role role;
        bool killerBody;
        bool withTarget;
        bool plays;
    } cases[] = {
        {"killer", Role::Killer, true, true, true},
        {"possessed mob passing the possession on", Role::Mob, true, true, false},
        {"killer without a killer body", Role::Killer, false, true, false},
        {"killer without a target", Role::Killer, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto possessor = std::make_unique<StatesFakeCharacter>();
        possessor->role = c.role;
        possessor->killerBody = c.killerBody;
        possessor->possessionTarget = c.withTarget ? mob.get() : nullptr;
        possessor->SetState(CharacterStateType::StartPossession);
        EXPECT_EQ(possessor->StateType(), CharacterStateType::StartPossession);
        EXPECT_TRUE(possessor->controlSuspended);
        EXPECT_EQ(possessor->bodySequences.size(), c.plays ? 1u : 0u);
    }
}

TEST_F(PossessionStatesTest, PossessingFollowsTheTargetAndRunsItsBudgetWhileItLasts) {
    // A budget of 100 s cannot run out in the two seconds this test spends possessing.
    mob->possessionTimer.Initialize(100.0f, mob->destroyed.Token());
    killer->SetState(CharacterStateType::Possessing);
    auto* state = killer->machine->CurrentState();
    EXPECT_FALSE(state->Invincible());
    EXPECT_FALSE(state->CanAim());
    EXPECT_EQ(killer->aiStops, 1);
    EXPECT_TRUE(mob->possessionTimer.IsLapOpen());

    // One fixed update takes the killer exactly onto the target, with no easing. The second
    // position differs only in x and shows that the following goes on after the first step.
    for (auto to : {Vector3(5.0f, 1.0f, 2.0f), Vector3(6.0f, 1.0f, 2.0f)}) {
        mob->position = to;
        killer->machine->FixedUpdate();
        EXPECT_EQ(killer->position, to);
    }
    killer->machine->UpdateLogic(0.02f);
    EXPECT_EQ(killer->stills, 1);

    RunSeconds(2.0f);
    killer->SetState(CharacterStateType::ReleasePossession);
    // Leaving Possessing closes the lap that entering it opened, and the closed lap is what
    // LapTimes holds.
    EXPECT_FALSE(mob->possessionTimer.IsLapOpen());
    ASSERT_EQ(mob->possessionTimer.LapTimes().size(), 1u);
    const auto& lap = mob->possessionTimer.LapTimes()[0];
    EXPECT_NEAR(lap.EndAt - lap.StartAt, 2.0f, 0.02f);
}

// The budget belongs to the mob's timer and outlasts each single possession: 4 + 5 + 6 = 15 s
// leaves half a second of the 15.5 s.
TEST_F(PossessionStatesTest, PossessingThreeTimesAddsUpTheLaps) {
    mob->possessionTimer.Initialize(15.5f, mob->destroyed.Token());
    int finished = 0;
    auto subscription = mob->possessionTimer.OnFinished().Subscribe([&](auto) { ++finished; });
    for (float seconds : {4.0f, 5.0f, 6.0f}) {
        killer->SetState(CharacterStateType::Possessing);
        RunSeconds(seconds);
        killer->SetState(CharacterStateType::Default);
    }
    ASSERT_EQ(mob->possessionTimer.LapTimes().size(), 3u);
    // Two frames last about 0.033 s, longer than a fixed step of 0.02 s, so the timer's loop has
    // run once more before the sum is read.
    RunFrames(2);
    EXPECT_NEAR(mob->possessionTimer.ElapsedPossessionTime(), 15.0f, 0.05f);
    EXPECT_EQ(finished, 0);
    // Half a second more goes past the budget.
    killer->SetState(CharacterStateType::Possessing);
    // 15 + 0.6 = 15.6 s is more than 15.5 s, so the timer finishes during this fourth lap.
    RunSeconds(0.6f);
    EXPECT_EQ(finished, 1);
}

TEST_F(PossessionStatesTest, AnInactiveBudgetGetsNoLaps) {
    // Divine beasts and characters that are no mobs never have their timer initialised.
    killer->SetState(CharacterStateType::Possessing);
    // Half a second of possessing would leave a visible lap if the timer took one.
    RunFrames(30);
    killer->SetState(CharacterStateType::Default);
    EXPECT_FALSE(mob->possessionTimer.IsLapOpen());
    EXPECT_TRUE(mob->possessionTimer.LapTimes().empty());
}

TEST_F(PossessionStatesTest, ATargetGoneStopsTheFollowingAndLeavesTheLapsAlone) {
    mob->possessionTimer.Initialize(100.0f, mob->destroyed.Token());
    killer->SetState(CharacterStateType::Possessing);
    // Ending the life marks the mob as gone for the killer, while the fake and its timer stay in
    // memory for the checks below.
    mob->life.reset();
    killer->position = Vector3(1.0f, 0.0f, 0.0f);
    killer->machine->FixedUpdate();
    EXPECT_EQ(killer->position, Vector3(1.0f, 0.0f, 0.0f));
    EXPECT_TRUE(killer->teleports.empty());
    killer->SetState(CharacterStateType::Default);
    // The lap was opened on entering Possessing. With the target gone, leaving the state does not
    // reach its timer, so the lap stays open and none is recorded.
    EXPECT_TRUE(mob->possessionTimer.IsLapOpen());
    EXPECT_TRUE(mob->possessionTimer.LapTimes().empty());
}

// The role and the body together choose the sequence. Where none is chosen, the release ends
// inside SetState, so those rows check the next state without running a frame.
TEST_F(PossessionStatesTest, ReleasePlaysTheBodysReleaseAndThenLeaves) {
    struct Case {
        const char* name;
        Role role;
        bool killerBody, immortalBody, survivorBody, despawn;
        Strings played;
        CharacterStateType after;
    } cases[] = {
        {"killer", Role::Killer, true, false, false, false, {"ResetPossession"}, CharacterStateType::Default},
        {"immortal killer", Role::ImmortalKiller, false, true, false, false, {"ImmortalKillerRelease"},
         CharacterStateType::Default},
        {"mimic survivor", Role::MimicSurvivor, false, false, true, false, {"SurvivorReleasePossession"},
         CharacterStateType::Default},
        {"survivor that is no mimic", Role::Survivor, false, false, true, false, {}, CharacterStateType::Default},
        {"mob", Role::Mob, false, false, false, false, {}, CharacterStateType::Default},
        {"mob that goes with the release", Role::Mob, false, false, false, true, {}, CharacterStateType::Despawn},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto released = std::make_unique<StatesFakeCharacter>();
        released->role = c.role;
        released->killerBody = c.killerBody;
        released->immortalKillerBody = c.immortalBody;
        released->survivorBody = c.survivorBody;
        released->despawnOnReleasePossession = c.despawn;
        released->SetState(CharacterStateType::ReleasePossession);
        EXPECT_EQ(released->bodySequences, c.played);
        // The release stops the AI once. A character that goes on to Despawn is stopped a second
        // time.
        EXPECT_EQ(released->aiStops, c.after == CharacterStateType::Despawn ? 2 : 1);
        if (!c.played.empty()) {
            auto* state = released->machine->CurrentState();
            ASSERT_EQ(state->Type(), CharacterStateType::ReleasePossession);
            EXPECT_TRUE(state->Invincible());
            EXPECT_FALSE(state->CanAim());
            released->machine->UpdateLogic(0.02f);
            EXPECT_EQ(released->stills, 1);
            // The sequence is still playing at 0.9 s and is over at 1.1 s, which places the change
            // of state at its end.
            RunSeconds(0.9f);
            EXPECT_EQ(released->StateType(), CharacterStateType::ReleasePossession);
            RunSeconds(0.2f);
        }
        EXPECT_EQ(released->StateType(), c.after);
    }
}

TEST_F(PossessionStatesTest, AReleaseCutOffLeavesTheNextStateToWhoeverCutIt) {
    // Both a sequence that ends quietly (the killer's) and one that fails with the cancellation
    // (the immortal killer's) leave the state that replaced the release alone.
    for (bool quiet : {true, false}) {
        SCOPED_TRACE(quiet ? "quiet" : "failing");
        auto released = std::make_unique<StatesFakeCharacter>();
        released->role = quiet ? Role::Killer : Role::ImmortalKiller;
        released->killerBody = quiet;
        released->immortalKillerBody = !quiet;
        released->sequencesEndQuietly = quiet;
        released->SetState(CharacterStateType::ReleasePossession);
        // The release is cut at 0.5 s and watched until 1.5 s, past the moment its sequence would
        // have ended by itself.
        RunSeconds(0.5f);
        released->SetState(CharacterStateType::Dead);
        RunSeconds(1.0f);
        EXPECT_EQ(released->StateType(), CharacterStateType::Dead);
        // The list of requests also shows a Default that was asked for and then replaced, which
        // the final state alone would hide.
        EXPECT_EQ(released->stateRequests,
                  (std::vector{CharacterStateType::ReleasePossession, CharacterStateType::Dead}));
    }
}

}  // namespace
