/*
 * Drives the killer's two take-overs, the immortal killer and the mimic survivor, through the
 * battle logic and back. A request goes in through the killer's request subjects or straight into
 * the logic, frames run until the player's attached object is another character, and a release
 * request or zero HP hands the player back to the killer. The tests follow this through the
 * killer's state, the object its player steers and the logic's two active flags. Power or a mimic
 * target has to be supplied before a request, and a killer that was released is put back to
 * Default before it asks again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/character/NetworkCharacter.h"
#include "src/data/CharacterWithSkin.h"
#include "src/network/BattleSession.h"
#include "src/network/OrvikServer.h"
#include "tests/match/PossessionFixture.h"

namespace Orvik::Testing {
namespace {

using Battle::CharacterBehaviour;
using Battle::CharacterStateType;
using Battle::NetworkCharacter;
using Platform::Math::Vector3;

// Adds the steps the immortal tests repeat, in the order FillPower, BecomeImmortal, release,
// BackToDefault.
class PossessionTransformTest : public PossessionFixture {
protected:
    void FillPower() { killer->CharacterBehaviour()->AddImmortalPower(1'000'000); }
    // The character the killer's player steers now.
    NetworkCharacter* Steered() const {
        // Nothing is attached while the player is between two bodies, so null is a normal answer
        // here and callers test for it before comparing with the killer.
        auto* object = killerPlayer->AttachedObject.Get();
        return object ? object->GetComponent<NetworkCharacter>() : nullptr;
    }
    // Asks for the immortal killer and runs until the player steers it.
    NetworkCharacter* BecomeImmortal() {
        killer->onRequestImmortalTransform.OnNext({});
        // Both conditions are needed: the steered character is the killer before the take-over
        // starts and null in the middle of it.
        RunUntil([&] { return Steered() && Steered() != killer; }, 1800);
        auto* immortal = Steered();
        // Null covers both a take-over that never came and a steered character of the wrong kind,
        // so callers assert on the result before using it.
        return immortal && immortal->CharacterBehaviour()->IsImmortalKiller() ? immortal : nullptr;
    }
    // A released killer is not in Default by itself, and a request made in another state such as
    // Stun is dropped, so the state is forced here, with frames on both sides of the change.
    void BackToDefault() {
        RunFrames(2);
        killer->CharacterBehaviour()->SetState(CharacterStateType::Default);
        RunFrames(2);
    }
};

// The immortal killer keeps its HP between two transformations; none kept (0) means full.
TEST_F(PossessionTransformTest, TheImmortalKillerKeepsItsHpFromOneReleaseToTheNext) {
    // Checked first so that absent master data fails here and not as a take-over that times out.
    ASSERT_NE(killer->CharacterBehaviour()->ImmortalKillerMasterData, nullptr);
    FillPower();
    auto* first = BecomeImmortal();
    ASSERT_NE(first, nullptr);
    // While the player steers the immortal killer, the original body stays in the battle as a
    // possessed-out bot in the Possessing state.
    EXPECT_EQ(StateOf(killer), CharacterStateType::Possessing);
    EXPECT_TRUE(killer->IsBot.Get());
    EXPECT_TRUE(first->CharacterBehaviour()->IsPossessed());
    const auto maxHp = first->CharacterBehaviour()->MaxHp();
    EXPECT_EQ(first->CharacterBehaviour()->ActualHp(), maxHp);

    // One release and the transformation after it: the HP set just before the release and the HP
    // the next immortal killer must start with.
    struct Step {
        const char* name;
        int releasedAt;
        int nextStartsAt;  // -1: full
    };
    NetworkCharacter* immortal = first;
    // The order matters: the first pass leaves 40 as the kept HP, so the second one also shows
    // that a release at 0 replaces it. The third immortal killer then starts at maxHp, not at 40.
    for (const Step& step : {Step{"released at 40", 40, 40}, Step{"released at 0", 0, -1}}) {
        SCOPED_TRACE(step.name);
        immortal->CharacterBehaviour()->SetActualHp(step.releasedAt);
        RunFrames(2);
        // Position and id are read before the release because the object is despawned by it and
        // the pointer must not be used afterwards.
        const auto at = PositionOf(immortal);
        const auto id = immortal->Object()->Id();
        immortal->onRequestReleaseImmortalTransform.OnNext({});
        // No frame runs between the request and these checks, so the hand-back has to happen
        // within the request itself.
        EXPECT_TRUE(Steers(killer));
        EXPECT_FALSE(logic->immortalKillerActive);
        // The killer reappears one unit above the spot where the immortal killer stood: from (3,
        // 0, 5) it would be put at (3, 1, 5).
        EXPECT_LT((PositionOf(killer) - (at + Vector3(0, 1, 0))).magnitude(), 0.01f);
        EXPECT_TRUE(GoneEverywhere(id, 300));
        BackToDefault();
        FillPower();
        immortal = BecomeImmortal();
        ASSERT_NE(immortal, nullptr);
        EXPECT_EQ(immortal->CharacterBehaviour()->ActualHp(), step.nextStartsAt < 0 ? maxHp : step.nextStartsAt);
    }
}

// Each case breaks exactly one condition and meets the other two, so a drop can be put down to
// that condition alone.
TEST_F(PossessionTransformTest, AnImmortalKillerRequestOutsideTheRulesIsDropped) {
    struct Case {
        const char* name;
        bool fullPower;
        CharacterStateType state;
        bool alreadyActive;
    };
    for (const Case& c : {Case{"less than full power", false, CharacterStateType::Default, false},
                          Case{"not in Default", true, CharacterStateType::Stun, false},
                          Case{"another one active", true, CharacterStateType::Default, true}}) {
        SCOPED_TRACE(c.name);
        auto* behaviour = killer->CharacterBehaviour();
        // Clears power left by the previous case before the case decides whether to fill it.
        behaviour->ResetImmortalPower();
        if (c.fullPower) FillPower();
        behaviour->SetState(c.state);
        // The flag alone stands for a running transformation; no second immortal killer is spawned
        // for it.
        logic->immortalKillerActive = c.alreadyActive;
        logic->OnRequestImmortalTransform(killer);
        // Leaves time for a wrongly accepted request to show as a changed state, a changed flag or
        // a lost body.
        RunFrames(120);
        EXPECT_EQ(StateOf(killer), c.state);
        EXPECT_TRUE(Steers(killer));
        EXPECT_EQ(logic->immortalKillerActive, c.alreadyActive);
        // No transformation ran that could lower the flag set by hand, so the test lowers it
        // itself.
        logic->immortalKillerActive = false;
        BackToDefault();
    }
}

// A transformation whose character is never made gives the killer back its body and its power.
TEST_F(PossessionTransformTest, AFailedTransformationSpawnLeavesTheKillerFree) {
    struct Case {
        const char* name;
        bool mimic;
    };
    for (const Case& c : {Case{"immortal killer", false}, Case{"mimic survivor", true}}) {
        SCOPED_TRACE(c.name);
        auto* behaviour = killer->CharacterBehaviour();
        if (c.mimic)
            behaviour->ReplicateMimicTarget(survivor->CharacterBehaviour()->CharacterWithSkin);
        else
            FillPower();
        // The template is kept so that it can be put back at the end of the pass. Without that,
        // the second pass would save null and the server would have no template left.
        auto characterTemplate = server->NetworkCharacterTemplate;
        server->NetworkCharacterTemplate = nullptr;
        if (c.mimic)
            killer->onRequestMimicTransform.OnNext({});
        else
            killer->onRequestImmortalTransform.OnNext({});
        // The request stuns the killer and raises the active flag before the spawn has failed, so
        // both have to be undone by the recovery below.
        EXPECT_EQ(StateOf(killer), CharacterStateType::Stun);
        EXPECT_TRUE(c.mimic ? logic->mimicActive : logic->immortalKillerActive);
        EXPECT_TRUE(RunUntil([&] { return StateOf(killer) == CharacterStateType::Default; }, 300));
        server->NetworkCharacterTemplate = characterTemplate;
        EXPECT_FALSE(logic->mimicActive);
        EXPECT_FALSE(logic->immortalKillerActive);
        EXPECT_TRUE(Steers(killer));
    }
}

// The mimic copies a survivor with only the mimic weapon; the copy is cleared once it is taken over.
TEST_F(PossessionTransformTest, TheMimicIsTakenOverAndEndsAtZeroHp) {
    auto* behaviour = killer->CharacterBehaviour();
    const auto copied = survivor->CharacterBehaviour()->CharacterWithSkin;
    behaviour->ReplicateMimicTarget(copied);
    killer->onRequestMimicTransform.OnNext({});
    EXPECT_EQ(StateOf(killer), CharacterStateType::Stun);
    // A second request while the first runs is dropped.
    behaviour->SetState(CharacterStateType::Default);
    killer->onRequestMimicTransform.OnNext({});
    ASSERT_TRUE(RunUntil([&] { return Steered() && Steered() != killer; }, 1800));
    auto* mimic = Steered();
    ASSERT_TRUE(mimic->CharacterBehaviour()->IsMimicSurvivor());
    EXPECT_EQ(mimic->CharacterBehaviour()->CharacterWithSkin, copied);
    EXPECT_FALSE(behaviour->HasMimicTarget());
    EXPECT_TRUE(logic->mimicActive);
    // Counting over all the server's characters shows a second mimic even if the player never
    // steers it.
    int mimics = 0;
    for (auto* character : server->Characters())
        if (auto* other = dynamic_cast<NetworkCharacter*>(character); other && other->CharacterBehaviour()->IsMimicSurvivor())
            ++mimics;
    EXPECT_EQ(mimics, 1);

    const auto id = mimic->Object()->Id();
    // No release request is sent: zero HP alone ends the possession, within the two frames that
    // follow.
    mimic->CharacterBehaviour()->SetActualHp(0);
    RunFrames(2);
    EXPECT_TRUE(Steers(killer));
    EXPECT_FALSE(logic->mimicActive);
    EXPECT_TRUE(GoneEverywhere(id, 300));
}

// A mimic brought down before the take-over, when no player steers it, is released as soon as
// it is taken over.
TEST_F(PossessionTransformTest, AMimicDownedBeforeItsTakeOverIsReleasedOnIt) {
    killer->CharacterBehaviour()->ReplicateMimicTarget(survivor->CharacterBehaviour()->CharacterWithSkin);
    CharacterBehaviour* spawnedMimic = nullptr;
    // KillerTransformation is the state in which the mimic already exists but is not steered yet,
    // so it is looked up on that change. Once found, later changes are ignored.
    subscriptions.Add(killer->CharacterBehaviour()->OnStateChanged().Subscribe([&](CharacterStateType state) {
        if (state != CharacterStateType::KillerTransformation || spawnedMimic) return;
        for (auto* character : server->Characters())
            if (auto* other = dynamic_cast<NetworkCharacter*>(character); other && other->CharacterBehaviour()->IsMimicSurvivor())
                spawnedMimic = other->CharacterBehaviour();
    }));
    killer->onRequestMimicTransform.OnNext({});
    ASSERT_TRUE(RunUntil([&] { return spawnedMimic != nullptr; }, 1800));
    spawnedMimic->SetActualHp(0);
    RunFrames(2);
    // Still transforming with nothing attached: zero HP has not released anything, because there
    // is no player to hand back yet.
    EXPECT_EQ(StateOf(killer), CharacterStateType::KillerTransformation);
    EXPECT_EQ(killerPlayer->AttachedObject.Get(), nullptr);
    EXPECT_TRUE(RunUntil([&] { return Steers(killer); }, 300));
    // The early death ends in the release state, which shows that the take-over was completed and
    // then released, not abandoned.
    EXPECT_EQ(StateOf(killer), CharacterStateType::ReleasePossession);
    EXPECT_FALSE(logic->mimicActive);
}

}  // namespace
}  // namespace Orvik::Testing
