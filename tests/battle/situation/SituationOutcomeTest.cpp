/*
 * Checks how the states of registered survivors decide a battle, when the treasure is asked for
 * and in which order the streams report it. Survivors creates and registers characters; the tests
 * then change their states by hand, and the situation reacts within the SetState call, so most
 * checks need no frames. Results are decided only between GameStart and the first decision. Frames
 * are run where an object is destroyed, so that its removal can take effect.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "src/battle/world/InGameSituation.h"
#include "tests/battle/situation/SituationFixture.h"

namespace Orvik::Testing {
namespace {

using Battle::CharacterStateType;
using Battle::GameState;
using Battle::InGameCharacterRole;
using SharedModels::BattleResult;

// A situation on an empty stage with its survivors and, unless a case says otherwise, a killer.
class SituationOutcomeTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        situation = Platform::Core::GameObject::Create("Situation")->AddComponent<Battle::InGameSituation>();
    }
    void TearDown() override {
        recorder.Clear();
        EngineFixture::TearDown();
    }
    // The position in the returned list matches the registration order, and the outcome table uses
    // it to pair letters and the treasure holder with characters.
    std::vector<Battle::CharacterBehaviour*> Survivors(int count) {
        std::vector<Battle::CharacterBehaviour*> survivors;
        for (int i = 0; i < count; ++i) {
            survivors.push_back(SituationCharacter(InGameCharacterRole::Survivor, "Survivor" + std::to_string(i)));
            situation->RegisterSurvivor(survivors.back());
        }
        return survivors;
    }
    // SetUp registers no killer, so a test that expects the treasure has to call this itself.
    void WithKiller() { situation->RegisterKiller(SituationCharacter(InGameCharacterRole::Killer, "Killer")); }

    Battle::InGameSituation* situation = nullptr;
    SituationRecorder recorder;
};

// How a survivor ends: E escaped, D dying, X dead, G gone (its object destroyed).
struct SituationOutcomeCase {
    const char* name;
    // One letter for each survivor, applied from left to right, so the length also sets how many
    // survivors are created.
    std::string ends;
    // An index into the same order as the letters, given the treasure before anyone leaves play.
    int treasureHolder;  // -1: nobody
    BattleResult expected;
};

class SituationOutcomeTableTest : public SituationOutcomeTest,
                                  public ::testing::WithParamInterface<SituationOutcomeCase> {};

TEST_P(SituationOutcomeTableTest, TheLastSurvivorOutOfPlayDecidesTheResult) {
    const auto& c = GetParam();
    auto survivors = Survivors(static_cast<int>(c.ends.size()));
    situation->GameStart();
    auto results = recorder.Record(situation->OnStateChange());
    if (c.treasureHolder >= 0) survivors[c.treasureHolder]->SetTreasure(true);
    for (std::size_t i = 0; i < c.ends.size(); ++i) {
        // Checked before each change, so a result reached while somebody is still in play fails
        // with the index at which it came too early.
        EXPECT_EQ(situation->CurrentState(), GameState::InBattle) << "decided before the last survivor, at " << i;
        switch (c.ends[i]) {
        case 'E': survivors[i]->SetState(CharacterStateType::Escaped); break;
        case 'D': survivors[i]->SetState(CharacterStateType::Dying); break;
        case 'X': survivors[i]->SetState(CharacterStateType::Dead); break;
        case 'G':
            Platform::Core::Object::Destroy(survivors[i]->gameObject());
            RunFrames(1);
            // A gone survivor is heard of through the next one's change.
            break;
        }
    }
    // When the last survivor is the destroyed one, no later state change can trigger the decision,
    // so it is asked for directly.
    if (c.ends.back() == 'G') situation->EvaluateSurvivor();
    EXPECT_EQ(situation->CurrentState(), GameState::GameSet);
    EXPECT_EQ(situation->BattleResult(), c.expected);
    // The subscription began after the start, and the stream hands a new subscriber the current
    // state first, so the list is not empty; its last entry must be the decision.
    EXPECT_EQ(results->back(), GameState::GameSet);
}

// The share of escaped survivors gives the result: three of four is a survivor win, two of four or
// one of two a draw, one of four a killer win and none a perfect killer win. A perfect survivor
// win needs everybody out and the treasure held, so three escaped and one gone stays a plain win
// even though survivor 0 holds it.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, SituationOutcomeTableTest,
    ::testing::Values(SituationOutcomeCase{"AllEscapedWithTreasure", "EEEE", 2, BattleResult::SurvivorPerfectWin},
                      SituationOutcomeCase{"AllEscapedWithoutTreasure", "EEEE", -1, BattleResult::SurvivorWin},
                      SituationOutcomeCase{"ThreeEscapedOneDead", "EEXE", -1, BattleResult::SurvivorWin},
                      SituationOutcomeCase{"TwoEscapedTwoDown", "EDXE", -1, BattleResult::Draw},
                      SituationOutcomeCase{"ThreeDownOneEscaped", "DXED", 1, BattleResult::KillerWin},
                      SituationOutcomeCase{"AllDown", "DDXX", -1, BattleResult::KillerPerfectWin},
                      SituationOutcomeCase{"TwoOfEscapedAndDying", "ED", -1, BattleResult::Draw},
                      SituationOutcomeCase{"TwoBothDying", "DD", -1, BattleResult::KillerPerfectWin},
                      // A survivor whose character went counts as dead and never as escaped.
                      SituationOutcomeCase{"OneGoneThreeEscaped", "GEEE", -1, BattleResult::SurvivorWin},
                      SituationOutcomeCase{"EscapedThenGoneWithTreasure", "EEEG", 0, BattleResult::SurvivorWin}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SituationOutcomeTest, NothingIsDecidedOutsideTheBattleOrTwice) {
    auto survivors = Survivors(2);
    // Preparing: the survivors leave play before the start.
    survivors[0]->SetState(CharacterStateType::Escaped);
    survivors[1]->SetState(CharacterStateType::Dying);
    EXPECT_EQ(situation->CurrentState(), GameState::Preparing);
    EXPECT_EQ(situation->BattleResult(), BattleResult::None);

    situation->GameStart();
    // The escape made while Preparing still counts: with survivor 1 dead, one of two has escaped,
    // which gives Draw.
    survivors[1]->SetState(CharacterStateType::Dead);
    ASSERT_EQ(situation->BattleResult(), BattleResult::Draw);
    // Later changes keep the first decision.
    survivors[0]->SetState(CharacterStateType::Dying);
    EXPECT_EQ(situation->BattleResult(), BattleResult::Draw);
}

// The battle is never started here, so the streams have to work while Preparing. Survivor 0 passes
// through two states and appears once in each stream, Unlocking appears in none of the three, and
// the unregistered character is not heard at all.
TEST_F(SituationOutcomeTest, TheStateStreamsCarryTheRegisteredSurvivorsOnly) {
    auto survivors = Survivors(3);
    auto stranger = SituationCharacter(InGameCharacterRole::Survivor, "Stranger");
    auto dying = recorder.Record(situation->OnDying());
    auto dead = recorder.Record(situation->OnDead());
    auto escaped = recorder.Record(situation->OnEscaped());
    survivors[0]->SetState(CharacterStateType::Dying);
    survivors[0]->SetState(CharacterStateType::Dead);
    survivors[1]->SetState(CharacterStateType::Escaped);
    survivors[2]->SetState(CharacterStateType::Unlocking);
    stranger->SetState(CharacterStateType::Dying);
    EXPECT_EQ(*dying, (std::vector<Battle::CharacterBehaviour*>{survivors[0]}));
    EXPECT_EQ(*dead, (std::vector<Battle::CharacterBehaviour*>{survivors[0]}));
    EXPECT_EQ(*escaped, (std::vector<Battle::CharacterBehaviour*>{survivors[1]}));
    EXPECT_EQ(situation->EscapedSurvivorCount(), 1);
}

TEST_F(SituationOutcomeTest, TheTreasureIsAskedForOnceWhenOneSurvivorIsLeftAndOnlyWithAKiller) {
    for (bool killer : {false, true}) {
        SCOPED_TRACE(killer ? "with a killer" : "without a killer");
        situation = Platform::Core::GameObject::Create("Situation")->AddComponent<Battle::InGameSituation>();
        if (killer) WithKiller();
        auto survivors = Survivors(3);
        int treasure = 0;
        bool completed = false;
        // The callbacks hold references to the two locals of this round, so the subscription is
        // disposed before the round ends.
        auto subscription = situation->OnSpawnTreasure().Subscribe([&](const auto&) { ++treasure; }, nullptr,
                                                                   [&] { completed = true; });
        situation->GameStart();
        survivors[0]->SetState(CharacterStateType::Dying);
        EXPECT_EQ(treasure, 0) << "two survivors are still in play";
        // An escaped survivor still counts as in play.
        survivors[1]->SetState(CharacterStateType::Escaped);
        EXPECT_EQ(treasure, 0);
        // The count of survivors in play drops from two to one here, which triggers the request.
        // The Unlocking change that follows still leaves one, and must not ask again, because the
        // stream has completed.
        survivors[1]->SetState(CharacterStateType::Dead);
        survivors[2]->SetState(CharacterStateType::Unlocking);
        EXPECT_EQ(treasure, killer ? 1 : 0);
        EXPECT_EQ(completed, killer);
        subscription->Dispose();
    }
}

// The host's feed and notices hear a survivor's fall after the battle has been decided on it.
TEST_F(SituationOutcomeTest, TheOutcomeAndTheTreasureComeBeforeTheFallIsPublished) {
    WithKiller();
    auto survivors = Survivors(2);
    situation->GameStart();
    std::vector<std::string> order;
    auto treasure = situation->OnSpawnTreasure().Subscribe([&](const auto&) { order.push_back("treasure"); });
    auto dying = situation->OnDying().Subscribe([&](Battle::CharacterBehaviour*) { order.push_back("dying"); });
    auto dead = situation->OnDead().Subscribe([&](Battle::CharacterBehaviour*) {
        // Reads the state at the moment the fall is published, so the recorded text tells whether
        // the decision came first.
        order.push_back(situation->CurrentState() == GameState::GameSet ? "dead after the set" : "dead");
    });
    // Two survivors make both steps visible: the first fall leaves one in play and asks for the
    // treasure, the second leaves none and decides the battle.
    survivors[0]->SetState(CharacterStateType::Dying);
    survivors[1]->SetState(CharacterStateType::Dead);
    EXPECT_EQ(order, (std::vector<std::string>{"treasure", "dying", "dead after the set"}));
    for (auto& subscription : {treasure, dying, dead}) subscription->Dispose();
}

TEST_F(SituationOutcomeTest, AGoneSituationNoLongerFollowsItsSurvivorsOrItsClock) {
    auto survivors = Survivors(2);
    situation->GameStart();
    // The situation pointer must not be used after this. There are no expectations: the test
    // passes if the state changes and two seconds of frames run through without a callback
    // reaching the destroyed object and failing.
    Platform::Core::Object::Destroy(situation->gameObject());
    RunFrames(1);
    survivors[0]->SetState(CharacterStateType::Dying);
    survivors[1]->SetState(CharacterStateType::Escaped);
    RunFrames(2 * 60);
}

}  // namespace
}  // namespace Orvik::Testing
