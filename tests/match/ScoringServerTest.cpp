#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/reactive/Unit.h"
#include "src/battle/character/CharacterStateType.h"
#include "tests/match/TaskScoringFixture.h"

namespace Orvik::Testing {
namespace {

using Battle::CharacterStateType;
using Battle::InGameCharacterRole;
using Battle::NetworkCharacter;
using Platform::Reactive::Unit;
using ScoringCounters = std::vector<std::int32_t>;

// The counters the character events move, in one row.
ScoringCounters ScoringRow(const Network::PlayerScoreRecorder& r) {
    return {r.AttackCount.Value(),
            r.FatalAttackCount.Value(),
            r.KillerFatalAttackCount.Value(),
            r.ImmortalKillerFatalAttackCount.Value(),
            r.ActiveSkillInvokeCount.Value(),
            r.TakenDamage.Value(),
            r.PsychokinesisCount.Value(),
            r.SensingCount.Value(),
            r.SensingSuccessCount.Value(),
            r.ImmortalKillerTransitionCount.Value()};
}

// Everything a character can do that counts: two attacks (one fatal), a skill, 7 HP lost, a
// psychokinesis switched on and off, a sensing run.
void ScoringAct(NetworkCharacter* character) {
    character->onAttack.OnNext({nullptr, 10, false});
    character->onAttack.OnNext({nullptr, 30, true});
    character->onActiveSkillInvoked.OnNext(Unit{});
    character->CharacterBehaviour()->TakeActualDamage(7);
    character->onPsychokinesis.OnNext(true);
    character->onPsychokinesis.OnNext(false);
    character->onInvokeSensing.OnNext(Unit{});
}

class ScoringServerTest : public TaskScoringFixture {};

// A survivor's own events count on its own player; a survivor nobody controls counts nowhere, and
// its detections do not reach the killer.
TEST_F(ScoringServerTest, ASurvivorsEventsCountForItsOwnPlayerOnly) {
    Spawn(&peers[0], InGameCharacterRole::Killer);
    auto survivor = Spawn(&peers[1], InGameCharacterRole::Survivor);
    auto stray = Spawn(nullptr, InGameCharacterRole::Survivor);
    StartModules();

    ScoringAct(survivor[0]);
    survivor[0]->onDetectedBySensing.OnNext(Unit{});
    ScoringAct(stray[0]);
    stray[0]->onDetectedBySensing.OnNext(Unit{});

    // Survivors count attacks, skills and damage; psychokinesis and sensing are the killer's.
    EXPECT_EQ(ScoringRow(Recorder(peers[1])), (ScoringCounters{2, 1, 0, 0, 1, 7, 0, 0, 0, 0}));
    EXPECT_EQ(ScoringRow(Recorder(peers[2])), ScoringCounters(10, 0));
    // The one detection of the controlled survivor.
    EXPECT_EQ(ScoringRow(Recorder(peers[0])), (ScoringCounters{0, 0, 0, 0, 0, 0, 0, 0, 1, 0}));
}

// Killer-side characters count on the killer player only while it drives them; the killer-role
// character's detections count regardless.
TEST_F(ScoringServerTest, KillerSideCharactersCountWhileTheKillerPlayerDrivesThem) {
    struct Case {
        const char* name;
        InGameCharacterRole role;
        bool driven;
        ScoringCounters expected;
    };
    const std::vector<Case> cases = {
        {"the killer, driven", InGameCharacterRole::Killer, true, {2, 1, 1, 0, 1, 7, 2, 1, 0, 0}},
        {"a mob, driven", InGameCharacterRole::Mob, true, {2, 1, 1, 0, 1, 7, 2, 1, 0, 0}},
        {"a mob, not driven", InGameCharacterRole::Mob, false, ScoringCounters(10, 0)},
        {"a mimic survivor, driven", InGameCharacterRole::MimicSurvivor, true, {2, 1, 1, 0, 1, 7, 2, 1, 0, 0}},
        {"an immortal killer, driven", InGameCharacterRole::ImmortalKiller, true, {2, 1, 0, 1, 1, 7, 2, 1, 0, 1}},
        {"an immortal killer, not driven", InGameCharacterRole::ImmortalKiller, false, {0, 0, 0, 0, 0, 0, 0, 0, 0, 1}},
    };
    auto* killerPlayer = HostPlayerOf(peers[0]);
    StartModules();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& recorder = Recorder(peers[0]);
        recorder = Network::PlayerScoreRecorder();
        auto character = Spawn(nullptr, c.role);
        if (c.driven) killerPlayer->AttachObject(character[0]->Object());
        ScoringAct(character[0]);
        EXPECT_EQ(ScoringRow(recorder), c.expected);
        killerPlayer->DetachObject();
        peers[0].network->Runner()->Despawn(character[0]->Object());
        RunFrames(3);
    }
}

TEST_F(ScoringServerTest, TwoImmortalKillersMakeOneTransitionAndEveryKillerCountsADetection) {
    StartModules();
    Spawn(&peers[0], InGameCharacterRole::Killer);
    Spawn(nullptr, InGameCharacterRole::ImmortalKiller);
    Spawn(nullptr, InGameCharacterRole::ImmortalKiller);
    auto survivor = Spawn(&peers[1], InGameCharacterRole::Survivor);
    survivor[0]->onDetectedBySensing.OnNext(Unit{});
    EXPECT_EQ(Recorder(peers[0]).ImmortalKillerTransitionCount.Value(), 1);
    EXPECT_EQ(Recorder(peers[0]).SensingSuccessCount.Value(), 1);
}

// Without a killer player when they come, killer-side characters are never watched.
TEST_F(ScoringServerTest, KillerSideCharactersAddedWithoutAKillerPlayerAreNeverCounted) {
    HostPlayerOf(peers[0])->PlayerRole = SharedModels::PlayerRole::Survivor;
    StartModules();
    auto mob = Spawn(nullptr, InGameCharacterRole::Mob);
    HostPlayerOf(peers[0])->PlayerRole = SharedModels::PlayerRole::Killer;
    HostPlayerOf(peers[0])->AttachObject(mob[0]->Object());
    ScoringAct(mob[0]);
    EXPECT_EQ(ScoringRow(Recorder(peers[0])), ScoringCounters(10, 0));
}

// A survivor whose character goes without escaping has retired; an escaped one has not.
TEST_F(ScoringServerTest, ASurvivorWhoseCharacterGoesUnescapedHasRetired) {
    struct Case {
        const char* name;
        bool escaped;
        SharedModels::PlayerConnectionState expected;
    };
    const std::vector<Case> cases = {
        {"gone while playing, nobody escaped", false, SharedModels::PlayerConnectionState::RetiredWithPenalty},
        {"gone after escaping", true, SharedModels::PlayerConnectionState::Playing},
    };
    StartModules();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& recorder = Recorder(peers[1]);
        recorder.State = SharedModels::PlayerConnectionState::Playing;
        auto survivor = Spawn(&peers[1], InGameCharacterRole::Survivor);
        if (c.escaped) {
            survivor[0]->CharacterBehaviour()->SetState(CharacterStateType::Escaped);
            ASSERT_TRUE(survivor[0]->CharacterBehaviour()->IsEscaped());
        }
        peers[0].network->Runner()->Despawn(survivor[0]->Object());
        RunFrames(3);
        EXPECT_EQ(recorder.State, c.expected);
    }
}

}  // namespace
}  // namespace Orvik::Testing
