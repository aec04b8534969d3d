/*
 * Drives one InGameSituation through tower unlocks and checks what it counts and what it tells its
 * listeners. The fixture registers five locked towers; a test then sets a rule, which fixes how
 * many unlocks open the exit, and unlocks towers through a helper that changes the tower before
 * notifying the situation. What comes back is read from the situation's getters and from streams
 * captured by the recorder. Rule, killer and subscriptions come in a different order from test to
 * test, because the exit and treasure events must also reach listeners that arrive late.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "src/battle/character/IUnlocker.h"
#include "src/battle/world/InGameSituation.h"
#include "src/battle/world/LockDeviceBehaviour.h"
#include "src/battle/world/OnChangedUnlockedTowerCountSituationEventObservable.h"
#include "src/battle/world/OnTowerUnlockedSituationEventObservable.h"
#include "tests/battle/situation/SituationFixture.h"

namespace Orvik::Testing {
namespace {

using Battle::InGameCharacterRole;
using Battle::LockDeviceBehaviour;
using Battle::UnlockedTowerCounts;

class SituationTowersUnlocker : public Battle::IUnlocker {
public:
    float UnlockSpeed() const override { return 1.0f; }
    std::int32_t UnlockerId() const override { return 7; }
};

// A stage of five towers under a rule that opens the exit at the third.
class SituationTowersTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        situation = Platform::Core::GameObject::Create("Situation")->AddComponent<Battle::InGameSituation>();
        for (int i = 0; i < 5; ++i) {
            towers.push_back(Platform::Core::GameObject::Create("Tower" + std::to_string(i))->AddComponent<LockDeviceBehaviour>());
            // Registration follows the index, and the tests that call AllTowerUnlock expect its
            // events in this same order.
            situation->RegisterTower(towers.back());
        }
    }
    void TearDown() override {
        // The recordings go first, while the engine and the objects behind the recorded streams
        // still exist.
        recorder.Clear();
        EngineFixture::TearDown();
    }
    // Unlocks the tower as the unlock task does, then tells the situation.
    void Unlock(int index) {
        towers[index]->Unlock();
        situation->NotifyTowerUnlocked(&unlocker, towers[index]);
    }

    Battle::InGameSituation* situation = nullptr;
    std::vector<LockDeviceBehaviour*> towers;
    SituationTowersUnlocker unlocker;
    SituationRecorder recorder;
    TempDir records;
};

TEST_F(SituationTowersTest, TheExitOpensAtTheRulesMinimumAndAllTowerUnlockGoesPastIt) {
    auto opened = recorder.Record(situation->OnExitOpened());
    auto unlocked = recorder.Record(situation->OnTowerUnlocked());
    // Without a rule the remaining count reads 99, whatever number of towers is registered.
    EXPECT_EQ(situation->RemainedTowerCountToUnlock(), 99 - 0) << "no rule yet";
    situation->SetRule(SituationRule(*engine, records.path(), 3, 600));
    EXPECT_EQ(situation->RemainedTowerCountToUnlock(), 3);

    // The towers are taken out of order to show that the number of unlocks matters, not which
    // tower it is: after two of three the exit is still shut.
    Unlock(4);
    Unlock(0);
    EXPECT_FALSE(situation->ExitOpened());
    EXPECT_TRUE(opened->empty());
    Unlock(2);
    EXPECT_TRUE(situation->ExitOpened());
    EXPECT_EQ(opened->size(), 1u);
    EXPECT_EQ(situation->RemainedTowerCountToUnlock(), 0);

    auto* picker = SituationCharacter(InGameCharacterRole::Survivor, "Picker");
    // Drops the three events of the single unlocks, so that the size checked below counts just
    // what AllTowerUnlock sends.
    unlocked->clear();
    situation->AllTowerUnlock(picker);
    // The count is not held at zero: a minimum of 3 less 5 unlocked towers gives -2.
    EXPECT_EQ(situation->RemainedTowerCountToUnlock(), -2);
    ASSERT_EQ(unlocked->size(), 2u) << "only the towers still locked";
    // The event carries the interface pointer, so the character is converted to that base before
    // the two are compared.
    for (const auto& event : *unlocked) EXPECT_EQ(event.unlocker, static_cast<Battle::IUnlocker*>(picker));
    EXPECT_EQ((*unlocked)[0].lockDevice, towers[1]);
    EXPECT_EQ((*unlocked)[1].lockDevice, towers[3]);
    EXPECT_EQ(opened->size(), 1u) << "the exit opens once";
    // A later subscriber hears that the exit is open.
    EXPECT_EQ(recorder.Record(situation->OnExitOpened())->size(), 1u);
}

TEST_F(SituationTowersTest, TheTreasureComesWithTheExitOnlyWhenThereIsAKiller) {
    for (bool killer : {false, true}) {
        SCOPED_TRACE(killer ? "with a killer" : "without a killer");
        // Each round needs a situation of its own, as an exit once opened would carry over; this
        // one has no towers, unlike the fixture's.
        auto* fresh = Platform::Core::GameObject::Create("Situation")->AddComponent<Battle::InGameSituation>();
        // The killer must be registered before SetRule, which opens the exit within the call and
        // decides there whether a treasure is asked for.
        if (killer) fresh->RegisterKiller(SituationCharacter(InGameCharacterRole::Killer, "Killer"));
        auto treasure = recorder.Record(fresh->OnSpawnTreasure());
        // Without towers the minimum is 0: the rule opens the exit at once.
        fresh->SetRule(SituationRule(*engine, records.path(), 3, 600));
        EXPECT_TRUE(fresh->ExitOpened());
        EXPECT_EQ(treasure->size(), killer ? 1u : 0u);
        // Both calls run with the exit already open, and neither may ask for a second treasure.
        fresh->AllTowerUnlock(nullptr);
        fresh->EvaluateTower();
        EXPECT_EQ(treasure->size(), killer ? 1u : 0u) << "asked for once";
    }
}

// The host's logic subscribes after the rule is set; a request made before that still reaches it,
// once, with its end, and a later "one survivor left" asks for nothing more.
TEST_F(SituationTowersTest, ATreasureAskedForBeforeTheLogicSubscribesReachesItOnce) {
    situation->RegisterKiller(SituationCharacter(InGameCharacterRole::Killer, "Killer"));
    situation->SetRule(SituationRule(*engine, records.path(), 1, 600));
    Unlock(0);
    ASSERT_TRUE(situation->ExitOpened());
    // Lets frames pass so that the request lies well in the past when the subscription is made.
    RunFrames(5);

    int requests = 0;
    bool completed = false;
    // The request and the completion are both expected straight after Subscribe, with no frame run
    // in between, so they must be replayed within the call itself.
    auto late = situation->OnSpawnTreasure().Subscribe([&](const auto&) { ++requests; }, nullptr, [&] { completed = true; });
    EXPECT_EQ(requests, 1);
    EXPECT_TRUE(completed);
    situation->AllTowerUnlock(nullptr);
    situation->EvaluateTower();
    EXPECT_EQ(requests, 1);
    // The subscription handle may be null here, since the stream has already completed.
    if (late) late->Dispose();
}

TEST_F(SituationTowersTest, AGoneTowerNoLongerCounts) {
    situation->SetRule(SituationRule(*engine, records.path(), 5, 600));
    // The rule asks for all five towers, so losing one would make the exit unreachable if the
    // minimum stayed at 5. It has to drop to the 4 that are left once the frame has carried out
    // the destruction.
    Platform::Core::Object::Destroy(towers[0]->gameObject());
    RunFrames(1);
    EXPECT_EQ(situation->Towers().size(), 4u);
    EXPECT_EQ(situation->MinimumTowerCountToUnlock(), 4);
}

// A skill holds the situation only as its event sender.
TEST_F(SituationTowersTest, ASkillHearsEachUnlockWithTheCountsAfterIt) {
    situation->SetRule(SituationRule(*engine, records.path(), 3, 600));
    Battle::ISituationEventSender* sender = situation;
    auto unlocks = sender->GetObservable<Battle::OnTowerUnlockedSituationEventObservable>();
    auto counts = sender->GetObservable<Battle::OnChangedUnlockedTowerCountSituationEventObservable>();
    ASSERT_NE(unlocks, nullptr);
    ASSERT_NE(counts, nullptr);
    auto heard = recorder.Record(unlocks->AsObservable());
    auto seen = recorder.Record(counts->AsObservable());

    Unlock(1);
    Unlock(3);
    Unlock(0);
    situation->AllTowerUnlock(SituationCharacter(InGameCharacterRole::Survivor, "Picker"));
    // Each pair is the unlocked count and what remains of the minimum of 3: the first unlock gives
    // {1, 2}, the fifth {5, -2}. AllTowerUnlock adds a pair for each tower it opens, not one for
    // the whole call.
    EXPECT_EQ(*seen, (std::vector<UnlockedTowerCounts>{{1, 2}, {2, 1}, {3, 0}, {4, -1}, {5, -2}}));
    ASSERT_EQ(heard->size(), 5u);
    EXPECT_EQ((*heard)[0].unlocker, &unlocker);
    EXPECT_EQ((*heard)[0].lockDevice, towers[1]);
    // Towers 1, 3 and 0 were opened singly, so AllTowerUnlock opens 2 and then 4, which makes
    // tower 4 the last event.
    EXPECT_EQ((*heard)[4].lockDevice, towers[4]);
}

TEST_F(SituationTowersTest, AnEventSourceOutlivingItsSituationStaysSilent) {
    auto counts = situation->GetObservable<Battle::OnChangedUnlockedTowerCountSituationEventObservable>();
    auto stream = counts->AsObservable();
    counts.reset();  // the stream keeps its source
    auto seen = recorder.Record(stream);
    Unlock(0);
    // Shows that the stream works while the situation lives; without this, the silence checked
    // below would prove nothing.
    EXPECT_EQ(seen->size(), 1u);

    Platform::Core::Object::Destroy(situation->gameObject());
    RunFrames(1);
    // Subscribing after the battle is gone hears nothing and touches nothing.
    auto late = recorder.Record(stream);
    EXPECT_TRUE(late->empty());
}

// Only sources built from a situation are handed out.
struct SituationTowersUnrelatedSource {
    // Takes an int and so cannot be built from a situation; GetObservable must still compile for
    // such a type and answer null.
    explicit SituationTowersUnrelatedSource(int) {}
};

TEST_F(SituationTowersTest, ASourceNotBuiltFromASituationIsNone) {
    EXPECT_EQ(situation->GetObservable<SituationTowersUnrelatedSource>(), nullptr);
}

}  // namespace
}  // namespace Orvik::Testing
